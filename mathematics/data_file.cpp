/*
 * Turns free-form text into columns of numbers, one record at a time. Both readers share the loop
 * in readRecords and differ in what their callback stores; readTimeSeries first looks at the
 * opening line to choose between pairs and single values. Records are appended as they are read,
 * so a failure leaves the earlier ones in place.
 */
#include "mathematics/data_file.hpp"

#include <array>
#include <span>

#include "text/free_form.hpp"
#include "text/line_source.hpp"
#include "text/number_parse.hpp"

namespace ondrava::mathematics {
namespace {

// Hands each record read to keep(first, second), the second 0 for a single
// value, until the end of the lines or the first failure.
template <typename Keep>
ReadStatus readRecords(text::LineSource& lines, Record record, std::optional<int> mostRecords, Keep keep) {
  std::array<double, 2> values{};
  // The enumerator's own value, 1 or 2, is the number of fields to read.
  const std::span<double> read(values.data(), static_cast<std::size_t>(record));
  for (int count = 0;; ++count) {
    switch (text::readFreeForm(lines, read)) {
      case text::FreeFormRead::complete:
        break;
      case text::FreeFormRead::endOfFile:
      case text::FreeFormRead::cutOff:
        return ReadStatus::complete;
      case text::FreeFormRead::unreadable:
        return ReadStatus::unreadable;
    }
    // The values are stored in single precision; one beyond it is no value.
    if (!text::singlePrecision(values[0]) || !text::singlePrecision(values[1])) return ReadStatus::unreadable;
    // count is the number of records already kept: with a limit of 1500, the 1501st complete
    // record fails, while exactly 1500 pass.
    if (mostRecords && count == *mostRecords) return ReadStatus::tooManyValues;
    keep(values[0], values[1]);
  }
}

}  // namespace

ReadStatus readDataFile(std::istream& in, Record record, DataColumns& columns) {
  text::LineSource lines(in);
  return readRecords(lines, record, kMostValues, [&](double x, double y) {
    columns.x.push_back(static_cast<float>(x));
    if (record == Record::pair) columns.y.push_back(static_cast<float>(y));
  });
}

ReadStatus readTimeSeries(std::istream& in, std::optional<int> mostRecords, TimeSeries& series) {
  text::LineSource lines(in);
  std::optional<std::string_view> first;
  int fields = 0;
  while ((first = lines.next()) && (fields = text::freeFormFieldCount(*first)) == 0) {
  }
  if (!first) return lines.failed() ? ReadStatus::unreadable : ReadStatus::complete;
  series.timesGiven = fields >= 2;
  // The line whose fields were counted also holds the first record, so it has to be read again.
  lines.again();
  return readRecords(lines, series.timesGiven ? Record::pair : Record::singleValue, mostRecords,
                     [&](double a, double b) {
                       // Without times the hour is the number of records stored so far: 0, 1, 2
                       // for a series that starts empty.
                       series.hours.push_back(series.timesGiven ? a : static_cast<double>(series.hours.size()));
                       series.values.push_back(static_cast<float>(series.timesGiven ? b : a));
                     });
}

}  // namespace ondrava::mathematics
