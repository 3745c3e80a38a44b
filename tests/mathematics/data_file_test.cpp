/*
 * Feeds texts from memory to readDataFile and readTimeSeries and compares the status and the
 * stored columns with what is expected. The columns are checked after refused input too, so the
 * tests fix what a caller finds there: the records completed before the fault, with x and y still
 * of one length. Tables of cases drive three of the tests, and the last one swaps the string for a
 * stream that breaks off with an exception.
 */
#include "mathematics/data_file.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace ondrava::mathematics {
namespace {

struct ReadCase {
  const char* what;
  std::string text;
  Record record;
  ReadStatus status;
  std::vector<float> x;
  // Stays empty for single values, where the reader must leave y untouched, so those cases leave
  // it out.
  std::vector<float> y = {};
};

// In "1\n\n2 9\n3 4\n" the first pair takes 1, passes the blank line and takes 2; the 9 is dropped
// because the next pair starts on a new line, giving (1, 2) and (3, 4). An unreadable y discards
// its x as well: "1 2\n3 -\n" keeps just (1, 2). The value 1e39 is refused because a float ends
// near 3.4e38.
const ReadCase kCases[] = {
    {"one value a line", "1\n2.5\n-3e2\n", Record::singleValue, ReadStatus::complete, {1, 2.5f, -300}},
    {"numbers left over on a line are not even read",
     "1 2 x\n4 abc\n",
     Record::singleValue,
     ReadStatus::complete,
     {1, 4}},
    {"commas, tabs and DOS line ends separate", "1,2\r\n3\t4 \r\n", Record::pair, ReadStatus::complete, {1, 3}, {2, 4}},
    {"a read short on its line goes on to the next lines",
     "1\n\n2 9\n3 4\n",
     Record::pair,
     ReadStatus::complete,
     {1, 3},
     {2, 4}},
    {"one number a line is read as x, y, x, y", "1\n2\n3\n4\n5\n", Record::pair, ReadStatus::complete, {1, 3}, {2, 4}},
    {"a last line with one number of a pair is dropped",
     "0 1\n1 3\n2 5\n9\n",
     Record::pair,
     ReadStatus::complete,
     {0, 1, 2},
     {1, 3, 5}},
    {"no line end at the end", "1 2", Record::pair, ReadStatus::complete, {1}, {2}},
    {"an empty file", "", Record::singleValue, ReadStatus::complete, {}},
    {"an unreadable number stops the reading", "1\n2\n1.2.3\n4\n", Record::singleValue, ReadStatus::unreadable, {1, 2}},
    {"the y of a pair unreadable", "1 2\n3 -\n", Record::pair, ReadStatus::unreadable, {1}, {2}},
    {"a line too long for a line of numbers",
     "1\n" + std::string(5000, ' ') + "2\n",
     Record::singleValue,
     ReadStatus::unreadable,
     {1}},
    {"a number beyond single precision", "1\n1e39\n", Record::singleValue, ReadStatus::unreadable, {1}},
};

TEST(DataFile, ReadsFreeFormNumbersOneRecordAReadFromANewLine) {
  for (const auto& c : kCases) {
    std::istringstream in(c.text);
    DataColumns columns;
    EXPECT_EQ(readDataFile(in, c.record, columns), c.status) << c.what;
    EXPECT_EQ(columns.x, c.x) << c.what;
    EXPECT_EQ(columns.y, c.y) << c.what;
  }
}

std::string lines(int count, const std::string& line) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line;
  return text;
}

// The limit counts records, not numbers: kMostValues full pairs are accepted, and a lone 3 after
// them is still an incomplete pair to drop, not one too many.
TEST(DataFile, RefusesMoreThanTheLimitAndStoresNothingBeyondIt) {
  struct Limit {
    std::string text;
    Record record;
    ReadStatus status;
  };
  const Limit limits[] = {
      {lines(kMostValues, "1\n"), Record::singleValue, ReadStatus::complete},
      {lines(kMostValues + 1, "1\n"), Record::singleValue, ReadStatus::tooManyValues},
      {lines(kMostValues, "1 2\n") + "3\n", Record::pair, ReadStatus::complete},
      {lines(kMostValues + 1, "1 2\n"), Record::pair, ReadStatus::tooManyValues},
  };
  for (const auto& limit : limits) {
    std::istringstream in(limit.text);
    DataColumns columns;
    EXPECT_EQ(readDataFile(in, limit.record, columns), limit.status);
    // Holds for the refused texts too, as the record over the limit is noticed but not stored.
    EXPECT_EQ(columns.count(), kMostValues);
    EXPECT_EQ(columns.y.size(), limit.record == Record::pair ? columns.x.size() : 0u);
  }
}

TEST(DataFile, ATimeSeriesIsPairsOrHourlyValuesByItsFirstLineOfNumbers) {
  struct Case {
    const char* what;
    std::string text;
    // With nullopt no limit applies; with 2, a third value gives tooManyValues and the first two
    // stay.
    std::optional<int> most;
    ReadStatus status;
    bool timesGiven;
    std::vector<double> hours;
    std::vector<float> values;
  };
  const Case cases[] = {
      {"values alone, hourly from 0",
       "\n  \n1.5\n2.5 9\n3.5\n",
       std::nullopt,
       ReadStatus::complete,
       false,
       {0, 1, 2},
       {1.5f, 2.5f, 3.5f}},
      {"pairs, the first line after blank ones",
       "\n0.5, 1\n1.5\t2 x\n3\n4\n",
       std::nullopt,
       ReadStatus::complete,
       true,
       {0.5, 1.5, 3},
       {1, 2, 4}},
      // Hours far from their origin keep their minutes.
      {"times beyond single precision", "1000000.25 1\n", std::nullopt, ReadStatus::complete, true, {1000000.25}, {1}},
      {"nothing but blanks", " \n\n", std::nullopt, ReadStatus::complete, false, {}, {}},
      {"an unreadable first line", "x 1\n", std::nullopt, ReadStatus::unreadable, true, {}, {}},
      {"more than the most", "1\n2\n3\n", 2, ReadStatus::tooManyValues, false, {0, 1}, {1, 2}},
      {"as many as the most", "0 1\n1 2\n", 2, ReadStatus::complete, true, {0, 1}, {1, 2}},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.text);
    TimeSeries series;
    EXPECT_EQ(readTimeSeries(in, c.most, series), c.status) << c.what;
    EXPECT_EQ(series.timesGiven, c.timesGiven) << c.what;
    EXPECT_EQ(series.hours, c.hours) << c.what;
    EXPECT_EQ(series.values, c.values) << c.what;
  }
}

// A stream whose device fails after its first bytes.
class FailingBuffer : public std::streambuf {
 public:
  // The four bytes are the whole get area, so the stream calls underflow as soon as they are used
  // up.
  FailingBuffer() { setg(text_, text_, text_ + 4); }

 protected:
  // Throws instead of returning end of file; the istream catches this and sets badbit, which tells
  // a broken device from a finished file.
  int_type underflow() override { throw std::ios_base::failure("device error"); }

 private:
  char text_[4] = {'1', '\n', '2', ' '};
};

// The bytes are "1\n2 ", so the failure comes after one whole line and in the middle of the
// second. Taken for an end of file, it would pass as a complete file holding 1 and 2.
TEST(DataFile, AFailingStreamIsAReadErrorNotAShortFile) {
  FailingBuffer buffer;
  std::istream in(&buffer);
  DataColumns columns;
  EXPECT_EQ(readDataFile(in, Record::singleValue, columns), ReadStatus::unreadable);
}

}  // namespace
}  // namespace ondrava::mathematics
