/*
 * Feeds Sea-Bird cnv text to openCnvReader and checks the stations, messages and source
 * descriptions that come out. Text comes from a fixture file or is put together by cnv from
 * position lines, column names and rows; readCnv opens it and reads it to the end, so a test sees
 * both the opening and what was read. A refused header shows as an opening without a reader and
 * with a problem, while a bad value in a row shows in the last result read, with its line.
 */
#include "formats/cnv_reader.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "formats/station_input.hpp"
#include "tests/formats/cast_fixture.hpp"
#include "tests/stations/station_fixture.hpp"

namespace ondrava::formats {
namespace {

using namespace stations;

// The stream ends with this call, so everything is read before returning; afterwards the tests
// look only at whether the reader is set. The name c.cnv comes back at the start of the source
// text.
Opened readCnv(const std::string& text, const CastOptions& options = {}) {
  std::istringstream input(text);
  return readAllOf(openCnvReader(input, options, "c.cnv"));
}

// A header of the given position lines and columns, then the rows.
std::string cnv(const std::string& position, const std::string& names, const std::string& rows) {
  return "* Sea-Bird SBE 9 Data File:\n" + position + "# nquan = 4\n" + names +
         "# bad_flag = -9.990e-29\n# file_type = ascii\n*END*\n" + rows;
}

const std::string kPosition = "* NMEA Latitude = 60 15.30 N\n* NMEA Longitude = 005 10.20 W\n";
const std::string kNames =
    "# name 0 = prDM: Pressure, Digiquartz [db]\n# name 1 = t090C: Temperature [ITS-90, deg C]\n"
    "# name 2 = sal00: Salinity, Practical [PSU]\n# name 3 = flag: flag\n";

TEST(CnvReader, TheFixtureIsOneStationAtItsNmeaPosition) {
  const Opened cast = readCnv(readFile(stationData("../cnv/cast.cnv")));
  ASSERT_TRUE(cast.opening.reader) << cast.opening.problem;
  EXPECT_EQ(cast.opening.given, DepthOrPressure::pressure);
  EXPECT_EQ(cast.opening.namedScale, TemperatureScale::its90);
  ASSERT_EQ(cast.all.stations.size(), 1u);
  const ReadStation& station = cast.all.stations[0];
  EXPECT_EQ(station.number, 12);
  // Positions are held as degrees with the minutes as hundredths: 60 + 15.30 / 100 = 60.153, where
  // decimal degrees would be 60.255. West is negative, so 5 degrees 10.20 minutes W becomes
  // -5.102.
  EXPECT_FLOAT_EQ(station.latitude, 60.153f);  // 60°15.30' N
  EXPECT_FLOAT_EQ(station.longitude, -5.102f);
  ASSERT_EQ(station.levels.size(), 6u);
  EXPECT_EQ(station.levels[0], (Level{1.0f, 12.9825f, 35.1999f}));
  EXPECT_EQ(station.levels[5], (Level{500.0f, 5.5f, 35.12f}));
  EXPECT_EQ(cast.all.sources[0],
            "file c.cnv; columns prDM; t090C; sal00; left out 0 of 6 levels with a missing value or a bad flag");
}

TEST(CnvReader, CasesOfColumnsFlagsAndPositions) {
  struct Case {
    std::string text;
    CastOptions options;
    std::string problem;  // of the opening, else empty
    // Levels and source are compared only when problem is empty.
    std::vector<Level> levels;
    std::string source;  // a part of it
  };
  CastOptions secondary;
  // The third and fourth places name the temperature and salinity columns; an empty one leaves the
  // choice to the reader. SAL11 finds sal11, so case does not matter.
  secondary.columns = {"", "", "t190C", "SAL11"};
  CastOptions depths;
  depths.given = DepthOrPressure::depth;
  CastOptions placed;
  placed.latitude = 60.5;
  placed.longitude = 5.25;
  CastOptions marked;
  marked.missing = {"-99"};
  // Two candidates for each quantity: without options the reader takes prSM, t068C and sal00, the
  // first of each pair.
  const std::string six =
      "# name 0 = prSM: Pressure [db]\n# name 1 = depSM: Depth [m]\n"
      "# name 2 = t068C: Temperature [IPTS-68, deg C]\n# name 3 = t190C: Temperature, 2 "
      "[ITS-90, deg C]\n# name 4 = sal00: Salinity\n# name 5 = sal11: Salinity, 2\n";
  // The paired columns differ in every row, such as 1 and 0.99 or 10.0 and 10.1, so the levels
  // show which column was read.
  const std::string rows = "1 0.99 10.0 10.1 35.0 35.1\n5 4.96 9.5 9.6 35.2 35.3\n";
  // In the first case rows 2, 3 and 4 hold the bad flag as temperature, as salinity and in the
  // flag column, which leaves 2 of 5; the flag 0.000e+00 of row 5 counts as good. A latitude
  // marked E is treated as no latitude. The last case cuts the text at 200 characters, among the
  // name lines and so before *END*.
  const Case cases[] = {
      // The bad flag in any of the three, and a row flagged bad.
      {cnv(kPosition, kNames, "1 10 35 0\n2 -9.990e-29 35 0\n3 9 -9.990e-29 0\n4 8 35 -9.990e-29\n5 7 36 0.000e+00\n"),
       {},
       "",
       {{1, 10, 35}, {5, 7, 36}},
       "left out 3 of 5 levels with a missing value or a bad flag"},
      {cnv(kPosition, kNames, "1 10 35 0\n2 -99 35 0\n"), marked, "", {{1, 10, 35}}, "left out 1 of 2 levels"},
      // Without a flag column every row is a level; the secondary sensors by their codes.
      {cnv(kPosition, six, rows), {}, "", {{1, 10, 35}, {5, 9.5f, 35.2f}}, "columns prSM; t068C; sal00"},
      {cnv(kPosition, six, rows), secondary, "", {{1, 10.1f, 35.1f}, {5, 9.6f, 35.3f}}, "columns prSM; t190C; sal11"},
      {cnv(kPosition, six, rows), depths, "", {{0.99f, 10, 35}, {4.96f, 9.5f, 35.2f}}, "columns depSM;"},
      // No NMEA position: the options', else refused.
      {cnv("", kNames, "1 10 35 0\n"), placed, "", {{1, 10, 35}}, "left out 0 of 1 levels"},
      {cnv("", kNames, "1 10 35 0\n"),
       {},
       "no latitude column and no --lat: give the position with --lat and --lon",
       {},
       ""},
      {cnv("* NMEA Latitude = 60 15.30 N\n", kNames, "1 10 35 0\n"), {}, "no longitude column and no --lon", {}, ""},
      {cnv("* NMEA Latitude = 60 15.30 E\n* NMEA Longitude = 005 10.20 W\n", kNames, "1 10 35 0\n"),
       {},
       "no latitude column",
       {},
       ""},
      {cnv(kPosition, "# name 0 = prDM: Pressure\n# name 1 = t090C: Temperature\n", ""),
       {},
       "no salinity column (sal00",
       {},
       ""},
      {cnv(kPosition, kNames, "").substr(0, 200), {}, "no *END* line ending the header", {}, ""},
  };
  for (const Case& c : cases) {
    const Opened cast = readCnv(c.text, c.options);
    if (!c.problem.empty()) {
      EXPECT_FALSE(cast.opening.reader) << c.text;
      EXPECT_NE(cast.opening.problem.find(c.problem), std::string::npos) << cast.opening.problem;
      // A refused opening has no stations or sources to index below.
      continue;
    }
    ASSERT_EQ(cast.all.stations.size(), 1u) << c.text << cast.opening.problem;
    EXPECT_EQ(cast.all.stations[0].levels, c.levels) << c.text;
    EXPECT_NE(cast.all.sources[0].find(c.source), std::string::npos) << cast.all.sources[0];
  }
}

TEST(CnvReader, AValueThatIsNoNumberFailsItsLine) {
  const Opened cast = readCnv(cnv(kPosition, kNames, "1 10 35 0\n2 x 35 0\n"));
  EXPECT_EQ(cast.all.last.problem, ReadProblem::unreadable);
  // Lines count from 1 and include the header: 11 header lines, then the good row 12 and the bad
  // row 13.
  EXPECT_EQ(cast.all.last.line, 13);
}

TEST(CnvReader, RecognisedByItsColumnNames) {
  EXPECT_EQ(recogniseFormat(readFile(stationData("../cnv/cast.cnv"))), InputFormat::cnv);
  // Beyond the first bytes of a long header, the *END* line is not needed.
  EXPECT_EQ(recogniseFormat("* Sea-Bird\n# nquan = 3\n# name 0 = prDM: Pressure [db]\n"), InputFormat::cnv);
  // A comment line that merely starts like a cnv name line, without the equals sign and a column
  // code, does not hide the CSV header under it.
  EXPECT_EQ(recogniseFormat("# name 1\nname,pressure,temperature,salinity\n"), InputFormat::csv);
}

}  // namespace
}  // namespace ondrava::formats
