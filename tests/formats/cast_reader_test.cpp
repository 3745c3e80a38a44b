#include "formats/cast_reader.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "formats/exchange_reader.hpp"
#include "tests/formats/cast_fixture.hpp"
#include "tests/stations/station_fixture.hpp"

namespace ondrava::formats {
namespace {

using namespace stations;

std::string castData(const std::string& name) { return readFile(stationData("../casts/" + name)); }

Opened readCast(const std::string& text, const CastOptions& options = {}) {
  std::istringstream input(text);
  return readAllOf(openCastReader(input, options));
}

// A cast without position columns, at the position given.
CastOptions placed() {
  CastOptions options;
  options.latitude = 60.5;
  options.longitude = 5.25;
  return options;
}

TEST(CastReader, HeaderNamesWithUnitsStationBreaksAndComments) {
  const Opened cast = readCast(castData("two_stations.csv"));
  ASSERT_TRUE(cast.opening.reader) << cast.opening.problem;
  EXPECT_EQ(cast.opening.given, DepthOrPressure::pressure);
  EXPECT_EQ(cast.opening.namedScale, TemperatureScale::its90);
  EXPECT_EQ(cast.all.last.outcome, ReadOutcome::station);
  ASSERT_EQ(cast.all.stations.size(), 2u);
  // Positions in decimal degrees become degrees.minutes; the row with an
  // empty salinity is left out.
  EXPECT_EQ(cast.all.stations[0],
            (ReadStation{7, 60.15f, -5.30f, {{2, 10.512f, 35.101f}, {10, 10.498f, 35.102f}, {50, 9.871f, 35.211f}}}));
  EXPECT_EQ(cast.all.stations[1], (ReadStation{8, 60.30f, -5.45f, {{2, 10.8f, 35.05f}, {100, 9.3f, 35.2f}}}));
  EXPECT_NE(cast.all.sources[0].find("Temperature ITS-90 [degC]"), std::string::npos);
}

TEST(CastReader, TabsWithoutStationColumnAreOneStationAtTheGivenPosition) {
  CastOptions options;
  options.latitude = -45.5;
  options.longitude = 170.25;
  const Opened cast = readCast(castData("one_cast.tsv"), options);
  ASSERT_TRUE(cast.opening.reader) << cast.opening.problem;
  EXPECT_EQ(cast.opening.given, DepthOrPressure::depth);
  EXPECT_FALSE(cast.opening.namedScale);
  ASSERT_EQ(cast.all.stations.size(), 1u);
  EXPECT_EQ(cast.all.stations[0],
            (ReadStation{1, -45.30f, 170.15f, {{0, 5.5f, 34.1f}, {25, 5.25f, 34.2f}, {50, 4.75f, 34.3f}}}));
}

TEST(CastReader, ColumnsNamedOnTheCommandLineAndTheChoiceOfDepths) {
  const std::string text = "Depth,PrDM,T090C,Sal00,theta\n1,1.01,9,35,8.9\n";
  CastOptions options = placed();
  options.columns.temperature = "t090c";
  options.columns.salinity = "SAL00";
  options.given = DepthOrPressure::depth;
  const Opened cast = readCast(text, options);
  ASSERT_TRUE(cast.opening.reader) << cast.opening.problem;
  EXPECT_EQ(cast.opening.given, DepthOrPressure::depth);
  EXPECT_EQ(cast.all.stations[0].levels, (std::vector<Level>{{1, 9, 35}}));
  EXPECT_EQ(readCast(text, placed()).opening.given, DepthOrPressure::pressure);  // a pressure when both are there
}

TEST(CastReader, MissingColumnsAndBadValuesAreNamed) {
  struct Case {
    std::string text;
    CastOptions options;
    std::string problem;
  };
  CastOptions named;
  named.columns.salinity = "SALT_PSU";
  CastOptions namedPressure = placed();  // once the depth column was taken instead
  namedPressure.columns.pressure = "PRDM";
  CastOptions namedDepth = placed();  // once passed over for the depths chosen
  namedDepth.columns.depth = "DEPSM";
  namedDepth.columns.pressure = "pres";
  CastOptions namedPressureOfDepths = namedPressure;
  namedPressureOfDepths.given = DepthOrPressure::depth;
  CastOptions latitudeOnly;
  latitudeOnly.latitude = 60.5;
  const Case cases[] = {
      {"pressure,temperature\n1,2\n", {}, "no salinity column"},
      {"depth,salinity\n1,2\n", {}, "no temperature column"},
      {"pres,temp,sal\n1,2,3\n", named, "no column named 'SALT_PSU' (--columns s=SALT_PSU)"},
      {"depth,temp,sal\n1,2,3\n", namedPressure, "no column named 'PRDM' (--columns p=PRDM)"},
      {"depth,temp,sal\n1,2,3\n", namedPressureOfDepths, "no column named 'PRDM' (--columns p=PRDM)"},
      {"pres,depth,temp,sal\n1,1,2,3\n", namedDepth, "no column named 'DEPSM' (--columns z=DEPSM)"},
      {"# only comments\n\n", {}, "no header row"},
      // Once taken as latitude and longitude 0.
      {"pres,temp,sal\n1,2,3\n", {}, "no latitude column and no --lat: give the position with --lat and --lon"},
      {"pres,temp,sal\n1,2,3\n", latitudeOnly,
       "no longitude column and no --lon: give the position with --lat and --lon"},
      {"latitude,pres,temp,sal\n1,2,3\n", {}, "no longitude column"},
  };
  for (const Case& c : cases) {
    const Opened cast = readCast(c.text, c.options);
    EXPECT_FALSE(cast.opening.reader) << c.text;
    EXPECT_NE(cast.opening.problem.find(c.problem), std::string::npos) << cast.opening.problem;
  }
  const Opened bad = readCast(castData("bad_value.csv"), placed());
  ASSERT_TRUE(bad.opening.reader);
  EXPECT_EQ(bad.all.last.outcome, ReadOutcome::failure);
  EXPECT_EQ(bad.all.last.problem, ReadProblem::unreadable);
  EXPECT_EQ(bad.all.last.line, 4);
  EXPECT_TRUE(bad.all.stations.empty());
  // A latitude beyond a pole, a longitude beyond a turn.
  for (const std::string position : {"95,10", "45,400"}) {
    const Opened wrong = readCast("lat,lon,pres,temp,sal\n" + position + ",5,10,35\n");
    EXPECT_EQ(wrong.all.last.problem, ReadProblem::unreadable) << position;
    EXPECT_EQ(wrong.all.last.line, 2) << position;
  }
  // A station whose position cells are missing, where none is given.
  for (const std::string position : {",", "NaN,5", "45,-9.990e-29"}) {
    const Opened wrong = readCast("stn,lat,lon,pres,temp,sal\n1,45,5,1,10,35\n2," + position + ",1,10,35\n");
    EXPECT_EQ(wrong.all.last.problem, ReadProblem::noPosition) << position;
    EXPECT_EQ(wrong.all.last.line, 3) << position;
  }
}

// Cells of a missing value leave their row out, and the station's source
// counts them; the bad flag of CTD exports was once 0 °C and NaN a read
// failure of the whole file.
TEST(CastReader, MissingValuesLeaveTheirRowsOut) {
  struct Case {
    std::string rows;
    std::vector<std::string> missing;
    std::vector<Level> levels;
    std::string leftOut;
  };
  const Case cases[] = {
      {"10,-9.990e-29,35\n", {}, {{1, 10, 35}}, "left out 1 of 2 levels with a missing value"},
      {"10,12,NaN\n20,nan,35\n", {}, {{1, 10, 35}}, "left out 2 of 3 levels"},
      {"NAN,12,35\n", {}, {{1, 10, 35}}, "left out 1 of 2 levels"},
      {"10,12,\n", {}, {{1, 10, 35}}, "left out 1 of 2 levels"},
      {"10,-999.0,35\n20,12,-999\n", {"-999"}, {{1, 10, 35}}, "left out 2 of 3 levels"},
      {"10,na,35\n20,12,9999\n", {"NA", "9999"}, {{1, 10, 35}}, "left out 2 of 3 levels"},
      // Only the flag itself: a number near it is a number.
      {"10,-9.99e-28,35\n", {}, {{1, 10, 35}, {10, -9.99e-28f, 35}}, "left out 0 of 2 levels"},
      {"10,-998,35\n", {"-999"}, {{1, 10, 35}, {10, -998, 35}}, "left out 0 of 2 levels"},
  };
  for (const Case& c : cases) {
    CastOptions options = placed();
    options.missing = c.missing;
    const Opened cast = readCast("pres,temp,sal\n1,10,35\n" + c.rows, options);
    ASSERT_EQ(cast.all.stations.size(), 1u) << c.rows << cast.opening.problem;
    EXPECT_EQ(cast.all.stations[0].levels, c.levels) << c.rows;
    EXPECT_NE(cast.all.sources[0].find(c.leftOut), std::string::npos) << cast.all.sources[0];
  }
  // A value that is neither a number nor a marker still fails its line.
  const Opened bad = readCast("pres,temp,sal\n1,10,35\n2,NA,35\n", placed());
  EXPECT_EQ(bad.all.last.problem, ReadProblem::unreadable);
  EXPECT_EQ(bad.all.last.line, 3);
}

// European spreadsheets write semicolons between cells and decimal commas.
TEST(CastReader, SemicolonsWithDecimalCommas) {
  struct Case {
    std::string text;
    ReadStation station;
  };
  const Case cases[] = {
      {"PRES;TEMP;PSAL\n1,000;12,9825;35,1999\n5;12,5;35\n",
       {1, 60.30f, 5.15f, {{1, 12.9825f, 35.1999f}, {5, 12.5f, 35}}}},
      {"Station;Lat;Lon;Depth;Temp;Sal\n3;-45,5;170,25;\"0,5\";4,25;34,5\n",
       {3, -45.30f, 170.15f, {{0.5f, 4.25f, 34.5f}}}},
      {"pres;temp;sal\n1;nan;35\n2;-9,990e-29;35\n3;4,5;35\n", {1, 60.30f, 5.15f, {{3, 4.5f, 35}}}},
  };
  for (const Case& c : cases) {
    const Opened cast = readCast(c.text, placed());
    ASSERT_EQ(cast.all.stations.size(), 1u) << c.text << cast.opening.problem;
    EXPECT_EQ(cast.all.stations[0], c.station) << c.text;
  }
  // Where the comma separates cells, or in a tab-separated file, it is no decimal point.
  EXPECT_EQ(readCast("pres\ttemp\tsal\n1\t4,5\t35\n", placed()).all.last.problem, ReadProblem::unreadable);
  EXPECT_EQ(readCast("pres,temp,sal\n1,4,5,35\n", placed()).all.stations[0].levels, (std::vector<Level>{{1, 4, 5}}));
}

// A file cut short was once read as complete: its last row, cut inside a
// cell, left out as a row with a missing value, or its cell taken as cut.
TEST(CastReader, ARowCutShortOrAQuoteLeftOpenFailsItsLine) {
  struct Case {
    std::string text;
    ReadProblem problem;  // none: read whole
    long line;            // of the failure, else the levels read
  };
  const Case cases[] = {
      {"pres,temp,sal\n0,10,35\n10,9", ReadProblem::cutOff, 3},
      {"pres,temp,sal\n0,10,35\n10", ReadProblem::cutOff, 3},
      {"pres,temp,sal\n0,10,35\n10,9,", ReadProblem::cutOff, 3},
      {"pres,temp,sal\r\n0,10,35\r\n10,9", ReadProblem::cutOff, 3},
      {"pres\ttemp\tsal\n0\t10\t35\n10\t9\t", ReadProblem::cutOff, 3},
      {"pres,temp,sal,note\n0,10,35,a\n10,9,34.5", ReadProblem::cutOff, 3},
      {"stn,pres,temp,sal\n1,0,10,35\n2,0,10,35\n2,10", ReadProblem::cutOff, 4},
      {"pres,temp,sal\n0,10,35\n10,9,\"34.5", ReadProblem::quoteLeftOpen, 3},
      {"pres,temp,sal\n0,\"10,35\n10,9,34.5\n", ReadProblem::quoteLeftOpen, 2},
      // A last row whole without its line end is a row.
      {"pres,temp,sal\n0,10,35\n10,9,34.5", ReadProblem::none, 2},
      {"pres,temp,sal\n0,10,35\n10,9,\"34.5\"", ReadProblem::none, 2},
      {"pres,temp,sal\n0,10,35\n10,9,34.5,extra", ReadProblem::none, 2},
      {"pres,temp,sal,\n0,10,35,\n10,9,34.5,", ReadProblem::none, 2},
      {"pres,temp,sal\n0,10,35\n10,9,34.5\n\n  ", ReadProblem::none, 2},
      // With its line end, a row short of cells has missing values, as before.
      {"pres,temp,sal\n0,10,35\n10,9\n", ReadProblem::none, 1},
      {"pres,temp,sal\n0,10,35\n10,9,\n", ReadProblem::none, 1},
  };
  for (const Case& c : cases) {
    const Opened cast = readCast(c.text, placed());
    ASSERT_TRUE(cast.opening.reader) << c.text << cast.opening.problem;
    if (c.problem == ReadProblem::none) {
      ASSERT_NE(cast.all.last.outcome, ReadOutcome::failure) << c.text;
      ASSERT_EQ(cast.all.stations.size(), 1u) << c.text;
      EXPECT_EQ(cast.all.stations[0].levels.size(), static_cast<std::size_t>(c.line)) << c.text;
      continue;
    }
    EXPECT_EQ(cast.all.last.outcome, ReadOutcome::failure) << c.text;
    EXPECT_EQ(cast.all.last.problem, c.problem) << c.text;
    EXPECT_EQ(cast.all.last.line, c.line) << c.text;
  }
  const Opened header = readCast("\"pres,temp,sal\n0,10,35\n", placed());
  EXPECT_FALSE(header.opening.reader);
  EXPECT_EQ(header.opening.problem, "a quote left open in the header row");
  EXPECT_EQ(header.opening.line, 1);
  // Exchange rows are split alike; their END_DATA line shows a file cut short.
  const ExchangeOpening exchange = openExchangeReader(
      "CTD,x\nNUMBER_HEADERS = 1\nCTDPRS,CTDTMP,CTDSAL\nDBAR,ITS-90,PSS-78\n0,10,\"35\nEND_DATA\n", std::nullopt);
  EXPECT_FALSE(exchange.reader);
  EXPECT_EQ(exchange.problem, "a quote that is not closed");
  EXPECT_EQ(exchange.line, 5);
}

TEST(CastReader, RecognisedByItsHeaderRow) {
  EXPECT_TRUE(looksLikeCast("# exported\n\xEF\xBB\xBFPRES,TEMP,PSAL\n1,2,3\n"));
  EXPECT_TRUE(looksLikeCast("depth\ttemp\n"));
  EXPECT_FALSE(looksLikeCast("12 60.25 20.5 3\n0 10 35\n"));
  EXPECT_FALSE(looksLikeCast("Cruise 14, station 3, depth 50\n"));
  EXPECT_FALSE(looksLikeCast("potential_temperature,salinity\n"));
}

}  // namespace
}  // namespace ondrava::formats
