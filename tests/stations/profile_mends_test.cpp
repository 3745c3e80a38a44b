// Stations whose levels allow no gradient, or have no levels at all, in
// tables II and the winter convection.
#include <gtest/gtest.h>

#include "stations/table_two.hpp"
#include "stations/winter_convection.hpp"
#include "tests/stations/station_fixture.hpp"

namespace ondrava::stations {
namespace {

// profile_mends.txt, given by pressures: 1 a single level, 2 two levels at
// 50 dbar, 3 a level above the one before, 4 no levels, 5 two good levels,
// 6 a first level above the surface.
struct MendsRun {
  RunResult result;
  RecordedProgress progress;
  std::vector<std::string> lines;
};

template <typename Processor>
MendsRun runMends(const TableShape& shape) {
  MendsRun run;
  LinesOutput output;
  ProcessingOptions options;
  options.depthOrPressure = DepthOrPressure::pressure;
  FixedWidthLines lines(shape, output);
  Processor processor(options, {&lines, nullptr, ""});
  run.result = runFreeForm(readFile(stationData("profile_mends.txt")), processor, run.progress);
  run.lines = output.lines;
  return run;
}

TEST(ProfileMends, LevelsThatDoNotGoDownAreReportedAndTheRunGoesOn) {
  for (const MendsRun& run :
       {runMends<TableTwoProcessor>(kTableTwoShape), runMends<WinterConvectionProcessor>(kWinterConvectionShape)}) {
    EXPECT_EQ(run.result.end, RunEnd::finished);
    EXPECT_EQ(run.progress.notProcessable, (std::vector<int>{2, 3, 6}));
    EXPECT_EQ(run.progress.processed, (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(run.result.notProcessable, 3);
    for (const std::string& line : run.lines) {
      EXPECT_FALSE(line.starts_with("  2") || line.starts_with("  3") || line.starts_with("  6")) << line;
    }
  }
}

TEST(ProfileMends, ASingleLevelHasTheMarkersWhereAGradientIsNeeded) {
  const MendsRun run = runMends<TableTwoProcessor>(kTableTwoShape);
  ASSERT_GE(run.lines.size(), 2u);
  EXPECT_EQ(run.lines[0], "  1  45.00    0.00  1");
  const std::string& level = run.lines[1];
  ASSERT_EQ(level.size(), 89u);
  EXPECT_EQ(level.substr(26, 24), "   -99.0   -99.0   -99.0");  // stability and its thermal and saline parts
  EXPECT_EQ(level.substr(55, 22), "  -99.99 -99.00  -99.0");    // density number, frequency, vorticity
  EXPECT_EQ(level.substr(77), "  0.00   0.0");                  // the integrals start at 0
  // The adiabatic part needs no gradient.
  EXPECT_NE(level.substr(50, 5), "-99.0");
}

TEST(ProfileMends, NoLevelsGiveTheHeaderAndZeroSummaries) {
  const MendsRun tableTwo = runMends<TableTwoProcessor>(kTableTwoShape);
  EXPECT_NE(std::find(tableTwo.lines.begin(), tableTwo.lines.end(), "  4  45.00    0.00  0"), tableTwo.lines.end());
  const MendsRun convection = runMends<WinterConvectionProcessor>(kWinterConvectionShape);
  const auto header = std::find(convection.lines.begin(), convection.lines.end(), "  4  45.00    0.00  0");
  ASSERT_GT(std::distance(header, convection.lines.end()), 3);
  EXPECT_EQ(std::vector<std::string>(header + 1, header + 4),
            (std::vector<std::string>{"Глубина конвекции (ГК)=     0.0", "Показатель замерзания  на ГК=    0.00",
                                      "Температура замерзания  на ГК=    0.00"}));
}

}  // namespace
}  // namespace ondrava::stations
