/*
 * Checks what the station readers make of their text layouts: the stations they yield, the ones
 * they skip, and the problem and line they report when a text is bad. The tests go through
 * readAll, which returns the stations read before the end together with the last outcome. Good
 * input comes from fixture files, and bad input is written out here so that its line numbers can
 * be counted.
 */
#include <gtest/gtest.h>

#include "tests/stations/station_fixture.hpp"

namespace ondrava::stations {
namespace {

using Stations = std::vector<ReadStation>;

TEST(StationReaders, EachLayoutReadsItsFixture) {
  struct Case {
    StationLayout layout;
    std::string file;
    Stations expected;
  };
  const Case cases[] = {
      {StationLayout::freeForm,
       "free_form.txt",
       {{1, 60.0f, 30.0f, {{0, 10, 35}, {100, 9.5f, 35.1f}, {1000, 4, 34.9f}}},
        {2, 45.30f, -30.15f, {{0, 15, 36}, {50, 14, 36.1f}}}}},
      // The separator has its value in column 6 only; the last station ends
      // with the file; a southern position keeps its minutes south.
      {StationLayout::blocks,
       "blocks.txt",
       {{0, 60.25f, -30.15f, {{0, 10, 35}, {100, 9.5f, 35.1f}, {1000, 4.5f, 34.9f}}},
        {0, -45.30f, -0.30f, {{0, 15, 36}}}}},
      // The 25 m line and the line with "*" for the salinity are not taken.
      {StationLayout::listing, "listing.txt", {{17, 60.25f, -30.15f, {{0, 10, 35}, {100, 9, 35.02f}}}}},
  };
  for (const Case& c : cases) {
    const ReadAll all = readAll(c.layout, readFile(stationData(c.file)));
    // The listing reader learns of the end only by reading on, while the other two already know it
    // when they hand over their last station.
    EXPECT_EQ(all.last.outcome, c.layout == StationLayout::listing ? ReadOutcome::endOfFile : ReadOutcome::station)
        << c.file;
    // The loop below indexes by the expected count, so a wrong count has to stop the test here.
    ASSERT_EQ(all.stations.size(), c.expected.size()) << c.file;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(all.stations[i].number, c.expected[i].number) << c.file;
      EXPECT_FLOAT_EQ(all.stations[i].latitude, c.expected[i].latitude) << c.file;
      EXPECT_FLOAT_EQ(all.stations[i].longitude, c.expected[i].longitude) << c.file;
      EXPECT_EQ(all.stations[i].levels, c.expected[i].levels) << c.file << " station " << i + 1;
    }
  }
}

TEST(StationReaders, PairedGridsMatchTheirPartnersAndSkipTheRest) {
  const ReadAll all =
      readAll(StationLayout::pairedGrids, readFile(stationData("grid_i.txt")), readFile(stationData("grid_ii.txt")));
  EXPECT_EQ(all.stations.size(), 2u);
  EXPECT_EQ(all.skipped, 1);  // ST0002 has no partner
  ASSERT_FALSE(all.stations.empty());
  EXPECT_FLOAT_EQ(all.stations[0].latitude, 60.0f);
  ASSERT_EQ(all.stations[0].levels.size(), 12u);
  // Two levels inside the profile are pinned as well as the count, so a shifted column would be
  // noticed.
  EXPECT_EQ(all.stations[0].levels[5].first, 75.0f);
  EXPECT_EQ(all.stations[0].levels[11].first, 500.0f);
}

TEST(StationReaders, FailuresNameTheirLine) {
  struct Case {
    std::string name;
    StationLayout layout;
    std::string text;
    ReadProblem problem;
    long line;
    std::size_t stationsBefore;
  };
  const Case cases[] = {
      {"header cut off", StationLayout::freeForm, "1 60 30 1\n0 10 35\n2 60\n", ReadProblem::cutOff, 3, 1},
      {"level cut off", StationLayout::freeForm, "1 60 30 2\n0 10 35\n", ReadProblem::cutOff, 2, 0},
      {"unreadable value", StationLayout::freeForm, "1 60 30 1\n0 1O 35\n", ReadProblem::unreadable, 2, 0},
      {"level count not whole", StationLayout::freeForm, "1 60 30 1.5\n", ReadProblem::unreadable, 1, 0},
      {"negative level count", StationLayout::freeForm, "1 60 30 -1\n", ReadProblem::negativeLevelCount, 1, 0},
      {"a count beyond any table", StationLayout::freeForm, "1 60 30 2147483648\n", ReadProblem::tooManyLevels, 1, 0},
      {"more levels than the table", StationLayout::freeForm, "1 60 30 3\n", ReadProblem::tooManyLevels, 1, 0},
      {"block header cut off", StationLayout::blocks, "A\n60 25\n-30 15\nx\n", ReadProblem::cutOff, 4, 0},
      {"block level unreadable", StationLayout::blocks, "A\n60 25\n-30 15\n\n\n\n\n\n\n\n   0.0  1x000   3500\n",
       ReadProblem::unreadable, 11, 0},
      {"block longer than the table", StationLayout::blocks,
       "A\n60 25\n-30 15\n\n\n\n\n\n\n\n   0.0   1000   3500\n  10.0   1000   3500\n  20.0   1000   3500\n",
       ReadProblem::tooManyLevels, 13, 0},
      // Minutes of 60 or more: decimal degrees taken for degrees.minutes,
      // once read as 61°15' (60.75) without a word.
      {"decimal latitude", StationLayout::freeForm, "1 60.25 30 1\n0 10 35\n2 60.75 30 1\n",
       ReadProblem::minutesOutOfRange, 3, 1},
      {"decimal longitude", StationLayout::freeForm, "1 60 -30.6 1\n", ReadProblem::minutesOutOfRange, 1, 0},
      {"block minutes", StationLayout::blocks, "A\n60 75\n-30 15\n", ReadProblem::minutesOutOfRange, 3, 0},
      {"listing minutes", StationLayout::listing,
       std::string(7, '\n') + "17 1 2 3 4 6060 -3015\n" + std::string(7, '\n'), ReadProblem::minutesOutOfRange, 15, 0},
  };
  for (const Case& c : cases) {
    // The limit of 2 is what makes the cases with too many levels fail. Raising it would let them
    // through to other problems.
    const ReadAll all = readAll(c.layout, c.text, "", 2);
    EXPECT_EQ(all.last.outcome, ReadOutcome::failure) << c.name;
    EXPECT_EQ(all.last.problem, c.problem) << c.name;
    EXPECT_EQ(all.last.line, c.line) << c.name;
    // A failure must not cost the stations before it, nor deliver the one it happened in.
    EXPECT_EQ(all.stations.size(), c.stationsBefore) << c.name;
  }
}

// The last minute below 60 is a position; the decimal text 60.59 is not
// exact in binary.
TEST(StationReaders, MinutesUpTo59AreAPosition) {
  // Floats near 60 lie about 4e-6 apart, so minutes taken as a hundredfold of the fraction can
  // miss 59 by some 1e-4. The range check must neither refuse such a value nor push it to the next
  // minute.
  const ReadAll all = readAll(StationLayout::freeForm, "1 60.59 -30.59 1\n0 10 35\n");
  ASSERT_EQ(all.stations.size(), 1u);
  EXPECT_FLOAT_EQ(all.stations[0].latitude, 60.59f);
  EXPECT_FLOAT_EQ(all.stations[0].longitude, -30.59f);
}

TEST(StationReaders, BlankLinesAfterTheLastStationEndTheFile) {
  // The lone \r\n must count as blank, and the last text shows that the same line ends are
  // harmless after values. An empty text gives no stations and is still no failure.
  for (const std::string& text :
       {std::string("1 60 30 1\n0 10 35\n\n  \n\r\n"), std::string(""), std::string("1 60 30 1\r\n0 10 35\r\n")}) {
    const ReadAll all = readAll(StationLayout::freeForm, text);
    // Either other outcome will do, since the end may be known with the last station or found by
    // one more read.
    EXPECT_NE(all.last.outcome, ReadOutcome::failure) << text;
  }
  // In this layout a blank line can be part of a header, so two more at the end could be taken for
  // the start of a third station.
  const ReadAll blocks = readAll(StationLayout::blocks, readFile(stationData("blocks.txt")) + "\n\n");
  EXPECT_EQ(blocks.stations.size(), 2u);
  EXPECT_NE(blocks.last.outcome, ReadOutcome::failure);
}

TEST(StationReaders, AnOverlongLineIsAReadFailure) {
  // The long line stands where a level is due and consists of digits only, so its length is the
  // one thing wrong with its characters. It must be reported as such and not as an unreadable
  // value or a text cut off.
  const ReadAll all = readAll(StationLayout::freeForm, "1 60 30 1\n" + std::string(100000, '1') + "\n");
  EXPECT_EQ(all.last.outcome, ReadOutcome::failure);
  EXPECT_EQ(all.last.problem, ReadProblem::lineTooLong);
  EXPECT_EQ(all.last.line, 2);
}

}  // namespace
}  // namespace ondrava::stations
