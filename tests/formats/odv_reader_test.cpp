/*
 * Checks how tab-separated ODV spreadsheet text becomes stations. readOdv opens the text and reads
 * it to its end; the stations, their identities and their source descriptions then stand at the
 * same index in separate lists. The cases cover where one station ends and the next begins, which
 * levels the quality flags remove, how positions and dates are converted, and which headers are
 * refused. looksLikeOdv, which decides from the header row alone, is tested by itself at the end.
 */
#include "formats/odv_reader.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/formats/cast_fixture.hpp"
#include "tests/stations/station_fixture.hpp"

namespace ondrava::formats {
namespace {

using namespace stations;

// The text is read out here because the stream does not outlive the call.
Opened readOdv(const std::string& text, const CastOptions& options = {}) {
  std::istringstream input(text);
  return readAllOf(openOdvReader(input, options));
}

TEST(OdvReader, StationsBeginWhereTheirMetadataIsFilled) {
  const Opened odv = readOdv(readFile(stationData("../odv/two_stations.txt")));
  ASSERT_TRUE(odv.opening.reader) << odv.opening.problem;
  EXPECT_EQ(odv.opening.given, DepthOrPressure::depth);
  // The unit degC names no temperature scale, so none is reported.
  EXPECT_FALSE(odv.opening.namedScale);
  EXPECT_EQ(odv.all.last.outcome, ReadOutcome::station);
  ASSERT_EQ(odv.all.stations.size(), 2u);
  EXPECT_EQ(
      odv.all.stations[0],
      (ReadStation{
          12, 56.30f, -52.15f, {{0, 4.25f, 34.6f}, {10, 4.1f, 34.75f}, {50, 3.8f, 34.82f}, {100, 3.55f, 34.88f}}}));
  // A station named, not numbered, takes its place in the file.
  EXPECT_EQ(odv.all.stations[1],
            (ReadStation{2, 57.15f, -50.30f, {{0, 5.5f, 34.5f}, {20, 5, 34.6f}, {200, 3.9f, 34.9f}}}));
  EXPECT_EQ(odv.all.identities[0].timeUtc, "2021-06-15T08:30:00Z");
  EXPECT_EQ(odv.all.identities[1].timeUtc, "2021-06-16T14:05:10Z");
  // The source text keeps the station's own name, L3-07, which its number 2 does not show.
  EXPECT_EQ(odv.all.sources[1],
            "cruise AR07W station L3-07 2021-06-16T14:05:10Z: columns Depth [m] (QV:SEADATANET); Temperature [degC] "
            "(QV:SEADATANET); Salinity [psu] (QV:SEADATANET); left out 0 of 3 levels with a missing value or a bad "
            "quality flag");
}

// Rows after the first of a station: what is left out, by the quality
// scheme its column names, and where the next station begins.
TEST(OdvReader, LevelsLeftOutAndStationsSplit) {
  struct Case {
    std::string qualityColumn;
    // Six leading tabs leave the metadata columns empty, which makes the row one more level of
    // station 5. After them come pressure, temperature and salinity, each followed by its flag.
    std::string rows;  // after a first row of station 5 at level 1, 10 degC, 35 psu
    std::vector<Level> levels;
    std::string leftOut;
    // Most cases stay within one station; the last one changes the station number and expects two.
    int stations = 1;
  };
  // One bad flag on any of the three values removes the whole level, and the same number can mean
  // different things: 3 is kept under SEADATANET and on a WOCE temperature but removes a level
  // under ARGO; 4 is kept under ODV but not under SEADATANET. The first row, flagged 0 throughout,
  // stays under every scheme. NaN counts as a missing value, not as an unreadable one.
  const Case cases[] = {
      {"QV:ODV", "\t\t\t\t\t\t2\t0\t\t0\t35\t0\n", {{1, 10, 35}}, "left out 1 of 2 levels"},  // missing temperature
      {"QV:ODV", "\t\t\t\t\t\t2\t0\tNaN\t0\t35\t0\n", {{1, 10, 35}}, "left out 1 of 2 levels"},
      {"QV:ODV",
       "\t\t\t\t\t\t2\t0\t9\t8\t35\t0\n\t\t\t\t\t\t3\t0\t8\t4\t35\t1\n",
       {{1, 10, 35}, {3, 8, 35}},
       "left out 1 of 3"},
      {"QV:SEADATANET",
       "\t\t\t\t\t\t2\t1\t9\t4\t35\t1\n\t\t\t\t\t\t3\t1\t8\t1\t35\t9\n\t\t\t\t\t\t4\t3\t7\t3\t35\t2\n",
       {{1, 10, 35}, {4, 7, 35}},
       "left out 2 of 4 levels"},
      {"QV:ARGO", "\t\t\t\t\t\t2\t3\t9\t1\t35\t1\n", {{1, 10, 35}}, "left out 1 of 2 levels"},
      {"QV:WOCE",
       "\t\t\t\t\t\t2\t2\t9\t2\t35\t5\n\t\t\t\t\t\t3\t2\t8\t3\t35\t2\n",
       {{1, 10, 35}, {3, 8, 35}},
       "left out 1 of 3"},
      // An unknown scheme is taken for ODV's own.
      {"QV:LOCAL", "\t\t\t\t\t\t2\t0\t9\t8\t35\t4\n", {{1, 10, 35}}, "left out 1 of 2 levels"},
      // The metadata repeated on every row is the same station; changed, another.
      {"QV:ODV", "C1\t5\tB\t2020-01-02\t-20\t60\t2\t0\t9\t0\t35\t0\n", {{1, 10, 35}, {2, 9, 35}}, "left out 0 of 2", 1},
      {"QV:ODV", "C1\t6\tB\t2020-01-02\t-20\t60\t2\t0\t9\t0\t35\t0\n", {{1, 10, 35}}, "left out 0 of 1", 2},
  };
  for (const Case& c : cases) {
    const std::string text =
        "Cruise\tStation\tType\tyyyy-mm-ddThh:mm:ss.sss\tLongitude [degrees_east]\tLatitude "
        "[degrees_north]\tPressure [dbar]\t" +
        c.qualityColumn + "\tTemperature [degC]\t" + c.qualityColumn + "\tSalinity [psu]\t" + c.qualityColumn +
        "\nC1\t5\tB\t2020-01-02\t-20\t60\t1\t0\t10\t0\t35\t0\n" + c.rows;
    const Opened odv = readOdv(text);
    ASSERT_EQ(odv.all.stations.size(), static_cast<std::size_t>(c.stations)) << c.rows << odv.opening.problem;
    EXPECT_EQ(odv.all.stations[0].levels, c.levels) << c.qualityColumn << " " << c.rows;
    EXPECT_NE(odv.all.sources[0].find(c.leftOut), std::string::npos) << odv.all.sources[0];
    // A date without a time of day is taken as midnight.
    EXPECT_EQ(odv.all.identities[0].timeUtc, "2020-01-02T00:00:00Z");
  }
}

TEST(OdvReader, PositionsDatesAndHeaders) {
  // The degree sign is the single byte B0, not UTF-8. The literal is broken after it because the C
  // that follows is a hex digit and would be read as part of the escape. Date and time have
  // separate columns here, so a row has seven metadata fields instead of six.
  const std::string header =
      "Cruise\tStation\tType\tmon/day/yr\thh:mm\tLon (E)\tLat (N)\tDepth [m]\tQF\tTemperature "
      "[\xB0"
      "C]\tQF\tSalinity [PSU]\tQF\n";
  // A station without its position is passed over; the next is read, and
  // the options' position is taken where a station has none.
  const Opened unplaced = readOdv(header + "J1\t1\tB\t07/16/1995\t09:00\t\t30\t0\t0\t28.4\t0\t34.4\t0\n" +
                                  "J1\t2\tB\t7/6/1995\t17:48\t133.5\t29.25\t0\t0\t28.1\t0\t34.3\t0\n");
  // Station 1 has an empty longitude field; its number is kept so that the omission can be
  // reported.
  EXPECT_EQ(unplaced.all.withoutPosition, (std::vector<int>{1}));
  ASSERT_EQ(unplaced.all.stations.size(), 1u);
  // Decimal degrees become degrees with minutes as hundredths: 29.25 is 29 degrees 15 minutes, so
  // 29.15, and 133.5 becomes 133.30.
  EXPECT_EQ(unplaced.all.stations[0], (ReadStation{2, 29.15f, 133.30f, {{0, 28.1f, 34.3f}}}));
  // The month comes first and needs no leading zero: 7/6/1995 is 6 July.
  EXPECT_EQ(unplaced.all.identities.back().timeUtc, "1995-07-06T17:48:00Z");
  // The degree byte of the header comes out as deg in the source text.
  EXPECT_NE(unplaced.all.sources.back().find("Temperature [degC] (QF)"), std::string::npos)
      << unplaced.all.sources.back();
  CastOptions placed;
  placed.longitude = 131.0;
  // Only the longitude is missing and only it is supplied; the latitude 30 still comes from the
  // row.
  EXPECT_EQ(readOdv(header + "J1\t1\tB\t07/16/1995\t09:00\t\t30\t0\t0\t28.4\t0\t34.4\t0\n", placed).all.stations,
            (std::vector<ReadStation>{{1, 30.0f, 131.0f, {{0, 28.4f, 34.4f}}}}));
  // No date that reads is no time; a latitude beyond a pole and a value that is no number fail their line.
  EXPECT_EQ(readOdv(header + "J1\t1\tB\t13/16/1995\t09:00\t1\t2\t0\t0\t28\t0\t34\t0\n").all.identities[0].timeUtc, "");
  EXPECT_EQ(readOdv(header + "J1\t1\tB\t\t\t1\t95\t0\t0\t28\t0\t34\t0\n").all.last.problem, ReadProblem::unreadable);
  const Opened bad = readOdv(header + "J1\t1\tB\t\t\t1\t2\t0\t0\t28\t0\t34\t0\n\t\t\t\t\t\t\t5\t0\t2x\t0\t34\t0\n");
  EXPECT_EQ(bad.all.last.problem, ReadProblem::unreadable);
  EXPECT_EQ(bad.all.last.line, 3);
  // Headers that do not make a station.
  struct Case {
    std::string header;
    std::string problem;
  };
  // A missing column is named with the forms that would be accepted. Lines starting with // are
  // skipped as comments, so the last text has no header at all.
  const Case cases[] = {
      {"Cruise\tStation\tDepth [m]\tTemperature\tSalinity\n", "no latitude column and no --lat"},
      {"Cruise\tStation\tLongitude\tLatitude\tDepth [m]\tSalinity\n", "no temperature column (Temperature [degC]"},
      {"Cruise\tStation\tLongitude\tLatitude\tTemperature\tSalinity\n",
       "no pressure column (Pressure [dbar] or Depth [m]"},
      {"// nothing but comments\n", "no header row"},
  };
  for (const Case& c : cases) {
    const Opened odv = readOdv(c.header);
    EXPECT_FALSE(odv.opening.reader) << c.header;
    EXPECT_NE(odv.opening.problem.find(c.problem), std::string::npos) << odv.opening.problem;
  }
  // Depths chosen where both are given.
  const std::string both = "Cruise\tStation\tLongitude\tLatitude\tPressure\tDepth\tTemperature\tSalinity\n";
  // The text has no rows: the header alone settles which column is used, and pressure wins unless
  // the options ask for depth.
  EXPECT_EQ(readOdv(both).opening.given, DepthOrPressure::pressure);
  CastOptions depths;
  depths.given = DepthOrPressure::depth;
  EXPECT_EQ(readOdv(both, depths).opening.given, DepthOrPressure::depth);
}

TEST(OdvReader, RecognisedByItsHeaderRow) {
  // Comment lines and a byte order mark may come before the header row. The literal is split after
  // BF so that the C of Cruise is not taken into the hex escape.
  EXPECT_TRUE(
      looksLikeOdv("//SDN_parameter_mapping\n\xEF\xBB\xBF"
                   "Cruise\tStation\tType\tmon/day/yr\n"));
  EXPECT_TRUE(looksLikeOdv("cruise\tstation\t"));
  // The separator counts as well as the names: commas make it no ODV file, and neither does a
  // tabbed header that starts with Station.
  EXPECT_FALSE(looksLikeOdv("Cruise,Station,Type\n"));
  EXPECT_FALSE(looksLikeOdv("Station\tDepth\tTemp\tSal\n"));
}

}  // namespace
}  // namespace ondrava::formats
