#include "stations/table_one.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "seawater/seawater.hpp"
#include "stations/grid_writer.hpp"
#include "tests/stations/station_fixture.hpp"
#include "text/number_format.hpp"

namespace ondrava::stations {
namespace {

// The table I lines of the first station of a free-form text.
std::vector<std::string> tableOne(const std::string& text, DepthOrPressure given) {
  std::istringstream input(text);
  auto reader = makeStationReader(StationLayout::freeForm, input, {});
  StationSession session;
  StationTable table(500);
  // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and do
  // not compile in a function that has a result. After a failed read the steps below still run.
  EXPECT_EQ(reader->read(session, table).outcome, ReadOutcome::station);
  LinesOutput output;
  ProcessingOptions options;
  options.depthOrPressure = given;
  FixedWidthLines lines(kTableOneShape, output);
  TableOneProcessor processor(options, {&lines, nullptr, ""});
  EXPECT_EQ(processor.process(session, table), ProcessResult::done);
  return output.lines;
}

TEST(TableOne, ALevelAgainstTheLibrary) {
  const auto lines = tableOne(readFile(stationData("endeavor88-st61.txt")), DepthOrPressure::pressure);
  ASSERT_EQ(lines.size(), 32u);
  EXPECT_EQ(lines[0], " 61  36.40  -70.60 31");
  // 1000 dbar, 6.292 °C, 35.044 in the file.
  const float p = 1000, t = 6.292f, s = 35.044f;
  const float theta = seawater::potentialTemperature(s, t, p, 0, seawater::adiabaticLapseRateBryden);
  // Potential temperature is referred to the surface, so its density is taken at pressure 0; sigma
  // below uses the temperature and pressure of the level itself.
  const float theta_sigma = seawater::densityState(s, theta, 0).sigma;
  const float sigma = seawater::densityState(s, t, p).sigma;
  const seawater::SpecificVolumes volumes = seawater::specificVolumes(s, t, p);
  const float conventional = volumes.conventionalVolume, anomaly = volumes.anomaly;
  // Eleven fields of seven characters make the 77 checked below. Depth uses latitude 36.4003,
  // which the header line shows only as 36.40.
  const std::string expected = text::formatF(p, 7, 1) + text::formatF(seawater::depthFromPressure(p, 36.4003f), 7, 1) +
                               text::formatF(t, 7, 3) + text::formatF(s, 7, 3) + text::formatF(theta, 7, 3) +
                               text::formatF(theta_sigma, 7, 3) + text::formatF(sigma, 7, 3) +
                               text::formatF(conventional, 7, 3) + text::formatF(anomaly * 1e8, 7, 2) +
                               text::formatF(seawater::soundSpeedChenMillero(s, t, p), 7, 1) +
                               text::formatF(seawater::heatCapacity(s, t, p), 7, 1);
  const auto level =
      std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with(" 1000.0"); });
  ASSERT_NE(level, lines.end());
  EXPECT_EQ(*level, expected);
  EXPECT_EQ(level->size(), 77u);
}

TEST(TableOne, DepthsGiveTheirPressuresAndPressuresTheirDepths) {
  const auto byDepth = tableOne("1 60.00 0 3\n0 10 35\n100 9 35\n1000 4 35\n", DepthOrPressure::depth);
  ASSERT_EQ(byDepth.size(), 4u);
  EXPECT_EQ(byDepth[1].substr(0, 14), "    0.0    0.0");
  const float p100 = std::stof(byDepth[2].substr(0, 7));
  EXPECT_GT(p100, 100.0f);
  EXPECT_LT(p100, 101.5f);
  EXPECT_EQ(byDepth[2].substr(7, 7), "  100.0");
  // The same station given by its pressures has the same depths and values.
  const std::string pressures =
      "1 60.00 0 3\n0 10 35\n" + byDepth[2].substr(0, 7) + " 9 35\n" + byDepth[3].substr(0, 7) + " 4 35\n";
  const auto byPressure = tableOne(pressures, DepthOrPressure::pressure);
  ASSERT_EQ(byPressure.size(), 4u);
  // The first 14 characters are pressure and depth. The fields after them must agree as text,
  // although the second run starts from pressures rounded to 0.1 dbar.
  for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(byPressure[i].substr(14), byDepth[i].substr(14)) << i;
  EXPECT_EQ(byPressure[3].substr(7, 7), " 1000.0");
}

TEST(TableOne, OnlyTheHeaderForAStationWithoutLevelsAndStarsForWhatDoesNotFit) {
  EXPECT_EQ(tableOne("7 60 30 0\n", DepthOrPressure::depth), std::vector<std::string>{"  7  60.00   30.00  0"});
  const auto wide = tableOne("1234 60 30 1\n123456 10 35\n", DepthOrPressure::pressure);
  // The station number has three places and the pressure seven. 1234 needs four and 123456.0 needs
  // eight, so stars fill the field and the columns after it keep their places.
  ASSERT_EQ(wide.size(), 2u);
  EXPECT_EQ(wide[0].substr(0, 3), "***");
  EXPECT_EQ(wide[1].substr(0, 7), "*******");
}

TEST(TableOne, AFailedWriteStopsTheStation) {
  std::istringstream input("1 60 30 2\n0 10 35\n10 10 35\n");
  auto reader = makeStationReader(StationLayout::freeForm, input, {});
  StationSession session;
  StationTable table(500);
  reader->read(session, table);
  LinesOutput output;
  // The first line is accepted and the second fails. With two levels in the station, a third
  // recorded line would mean that writing went on after the failure.
  output.failAfter = 1;
  FixedWidthLines lines(kTableOneShape, output);
  TableOneProcessor processor({}, {&lines, nullptr, ""});
  EXPECT_EQ(processor.process(session, table), ProcessResult::writeFailed);
  EXPECT_EQ(output.lines.size(), 2u);  // the header, and the failing level line
}

TEST(TableOne, PairedGridsGiveSevenGridFiles) {
  MemoryGrids grids = processPairedGrids<TableOneProcessor>("grid_i.txt", "grid_ii.txt", "sgrid.txt");
  ASSERT_EQ(grids.files.size(), 7u);
  EXPECT_EQ(grids.files.begin()->first, "p001ir");  // the character after the first "r" of "sgrid.txt"
  const auto& sound = grids.files["p006ir"];
  ASSERT_EQ(sound.size(), 2u);
  EXPECT_EQ(sound[0].size(), 80u);
  // A label of 19 characters comes before fields of five, so field n starts at 19 + 5 * (n - 1):
  // the sixth at 44.
  EXPECT_EQ(sound[0].substr(0, 19), "  ST0001 1982 08   ");
  // Sound speed less 1000 in F5.1: about 490 m/s at 10 °C.
  EXPECT_EQ(sound[0].substr(19, 5), text::formatF(seawater::soundSpeedChenMillero(35, 10, 0) - 1000.0f, 5, 1));
  // ST0003 has no salinity at 75 m: the sixth field stays blank in every file.
  for (const auto& [name, lines] : grids.files) EXPECT_EQ(lines[1].substr(44, 5), "     ") << name;
}

TEST(TableOne, GridFileNames) {
  // A name without an "r" gives its first character, here "s". In "data.r" nothing follows the
  // first "r", so a blank takes that place.
  EXPECT_EQ(gridFileName("s.txt", 1), "p001sr");
  EXPECT_EQ(gridFileName("rdir/s.txt", 27), "p027sr");  // folders do not count
  EXPECT_EQ(gridFileName("data.r", 5), "p005 r");
}

}  // namespace
}  // namespace ondrava::stations
