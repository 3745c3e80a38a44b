#include "formats/cast_reader.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/stations/station_fixture.hpp"

namespace ondrava::formats {
namespace {

using namespace stations;

std::string castData(const std::string& name) { return readFile(stationData("../casts/" + name)); }

struct Opened {
  CastOpening opening;
  ReadAll all;
};

Opened readCast(const std::string& text, const CastOptions& options = {}) {
  std::istringstream input(text);
  Opened opened{openCastReader(input, options), {}};
  if (opened.opening.reader) opened.all = readAll(*opened.opening.reader);
  return opened;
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
  CastOptions options;
  options.columns.temperature = "t090c";
  options.columns.salinity = "SAL00";
  options.given = DepthOrPressure::depth;
  const Opened cast = readCast(text, options);
  ASSERT_TRUE(cast.opening.reader) << cast.opening.problem;
  EXPECT_EQ(cast.opening.given, DepthOrPressure::depth);
  EXPECT_EQ(cast.all.stations[0].levels, (std::vector<Level>{{1, 9, 35}}));
  EXPECT_EQ(readCast(text).opening.given, DepthOrPressure::pressure);  // a pressure when both are there
}

TEST(CastReader, MissingColumnsAndBadValuesAreNamed) {
  struct Case {
    std::string text;
    CastOptions options;
    std::string problem;
  };
  CastOptions named;
  named.columns.salinity = "SALT_PSU";
  const Case cases[] = {
      {"pressure,temperature\n1,2\n", {}, "no salinity column"},
      {"depth,salinity\n1,2\n", {}, "no temperature column"},
      {"pres,temp,sal\n1,2,3\n", named, "no column named 'SALT_PSU' (--columns s=SALT_PSU)"},
      {"# only comments\n\n", {}, "no header row"},
  };
  for (const Case& c : cases) {
    const Opened cast = readCast(c.text, c.options);
    EXPECT_FALSE(cast.opening.reader) << c.text;
    EXPECT_NE(cast.opening.problem.find(c.problem), std::string::npos) << cast.opening.problem;
  }
  const Opened bad = readCast(castData("bad_value.csv"));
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
