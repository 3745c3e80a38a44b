#include "stations/winter_convection.hpp"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "seawater/seawater.hpp"
#include "tests/stations/station_fixture.hpp"

namespace ondrava::stations {
namespace {

// The printed columns of a winter-convection level line: depth,
// temperature, salinity, cooling, its heat, salinisation, ice, its heat,
// total heat (heats in 1e8 J/m²).
std::vector<double> columns(const std::string& line) {
  static constexpr int kWidths[] = {6, 6, 6, 6, 8, 6, 6, 8, 8};
  std::vector<double> values;
  std::size_t at = 0;
  for (const int width : kWidths) {
    values.push_back(std::stod(line.substr(at, static_cast<std::size_t>(width))));
    at += static_cast<std::size_t>(width);
  }
  return values;
}

// The winter-convection lines of every station of a free-form text given by depths.
std::vector<std::string> convection(const std::string& text) {
  LinesOutput output;
  FixedWidthLines lines(kWinterConvectionShape, output);
  WinterConvectionProcessor processor({}, {&lines, nullptr, ""});
  RecordedProgress progress;
  EXPECT_EQ(runFreeForm(text, processor, progress).end, RunEnd::finished);
  return output.lines;
}

TEST(WinterConvection, LayerMeansFromTheSurface) {
  const float depths[] = {0, 10, 30}, values[] = {10, 8, 8};
  float means[3] = {};
  layerMeanProfile(depths, values, 3, means);
  EXPECT_FLOAT_EQ(means[0], 10.0f);
  EXPECT_FLOAT_EQ(means[1], 9.0f);
  EXPECT_FLOAT_EQ(means[2], (90.0f + 160.0f) / 30.0f);
  // A first level below the surface stands for the water above it.
  const float deeper[] = {5, 10}, uniform[] = {7, 7};
  layerMeanProfile(deeper, uniform, 2, means);
  EXPECT_FLOAT_EQ(means[1], 7.0f);
}

TEST(WinterConvection, CoolingAloneMixesToTheBottom) {
  const auto all = convection(readFile(stationData("convection.txt")));
  ASSERT_EQ(all.size(), 8u + 10u);
  EXPECT_EQ(all[0], "  1  75.00   10.00  4");
  for (std::size_t k = 1; k <= 4; ++k) {
    ASSERT_EQ(all[k].size(), 60u) << all[k];
    const auto c = columns(all[k]);
    EXPECT_GE(c[3], 0.0) << k;                                      // a cooling
    EXPECT_EQ(all[k].substr(32, 20), "  0.00  0.00    0.00") << k;  // no salinisation, no ice
    EXPECT_NEAR(c[8], c[4], 0.011) << k;
  }
  EXPECT_EQ(all[5], "Глубина конвекции (ГК)=  -500.0");
  EXPECT_EQ(all[6], "Показатель замерзания  на ГК=    0.00");
  EXPECT_EQ(all[7], "Температура замерзания  на ГК=    0.00");
}

TEST(WinterConvection, SalinisationBelowAFreshLayer) {
  const auto all = convection(readFile(stationData("convection.txt")));
  ASSERT_EQ(all.size(), 18u);
  const std::vector<std::string> station(all.begin() + 8, all.end());
  EXPECT_EQ(station[0], "  2  80.00   30.00  6");
  int firstSalinised = 0;
  for (int k = 1; k <= 6; ++k) {
    const auto c = columns(station[static_cast<std::size_t>(k)]);
    if (c[5] > 0) {
      if (firstSalinised == 0) firstSalinised = k;
      EXPECT_GT(c[6], 0.0) << k;
      EXPECT_GT(c[7], 0.0) << k;
    } else {
      EXPECT_EQ(c[6], 0.0) << k;
      EXPECT_EQ(c[7], 0.0) << k;
    }
    EXPECT_NEAR(c[8], c[4] + c[7], 0.011) << k;
  }
  ASSERT_GT(firstSalinised, 1);
  const double above = columns(station[static_cast<std::size_t>(firstSalinised - 1)])[0];
  const double below = columns(station[static_cast<std::size_t>(firstSalinised)])[0];
  const std::string depthLabel = "Глубина конвекции (ГК)=";
  ASSERT_TRUE(station[7].starts_with(depthLabel));
  const double depth = std::stod(station[7].substr(depthLabel.size()));
  EXPECT_GE(depth, above);
  EXPECT_LE(depth, below);
  const std::string freezingLabel = "Температура замерзания  на ГК=";
  ASSERT_TRUE(station[9].starts_with(freezingLabel));
  EXPECT_NEAR(std::stod(station[9].substr(freezingLabel.size())), -1.7, 0.1);
  EXPECT_GT(std::stod(station[8].substr(std::string("Показатель замерзания  на ГК=").size())), 0.0);
}

TEST(WinterConvection, SurfaceWaterAtItsFreezingPointNeverSinks) {
  StationTable table(500);
  const float levels[][3] = {{0, 34.0f}, {50, 34.5f}, {100, 34.8f}};
  for (int k = 1; k <= 3; ++k) {
    table.at(LevelColumn::depth, k) = levels[k - 1][0];
    table.at(LevelColumn::salinity, k) = levels[k - 1][1];
    table.at(LevelColumn::temperature, k) = seawater::freezingTemperature(table.at(LevelColumn::salinity, 1), 0.0f);
  }
  seawater::SalinityFromDensity salinity;
  const ConvectionSummary summary = computeWinterConvection(table, 3, salinity);
  EXPECT_EQ(summary.depth, 0.0f);
  EXPECT_EQ(summary.freezingIndex, 0.0f);
  EXPECT_EQ(summary.freezingTemperature, 0.0f);
  for (int k = 1; k <= 3; ++k) {
    for (const ConvectionColumn j :
         {ConvectionColumn::cooling, ConvectionColumn::coolingHeat, ConvectionColumn::salinisation,
          ConvectionColumn::iceThickness, ConvectionColumn::iceHeat, ConvectionColumn::totalHeat}) {
      EXPECT_EQ(table.at(j, k), 0.0f) << k << " " << static_cast<int>(j);
    }
  }
}

// A station table of levels (depth m, temperature °C, salinity psu) as
// the processor prepares it from depths.
void fillLevels(StationTable& table, std::span<const std::array<float, 3>> levels) {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    table.at(LevelColumn::depth, k) = levels[i][0];
    table.at(LevelColumn::temperature, k) = levels[i][1];
    table.at(LevelColumn::salinity, k) = levels[i][2];
  }
}

// Convection depth, freezing index and freezing temperature, and the
// salinisation of every level, worked out from the definitions in double
// precision (EOS-80 at the surface, the inversions solved exactly).
TEST(WinterConvection, ProfilesAgainstTheDefinitions) {
  struct Case {
    const char* what;
    std::vector<std::array<float, 3>> levels;
    std::vector<float> salinisation;                  // psu
    float depth, freezingIndex, freezingTemperature;  // m, 1e8 J/m², °C
    std::string summary;                              // the three lines, as printed
  };
  const Case cases[] = {
      // Was held back as if at its freezing point: depth 0.0, index 0.00, 0.00.
      {"a mixed layer 0.1 °C above freezing",
       {{0, -1.765f, 34.0f}, {50, -1.765f, 34.0f}, {100, 1.0f, 34.8f}},
       {0, 0, 0.432912f},
       50.3571f,
       0.22142f,
       -1.86508f,
       "Глубина конвекции (ГК)=    50.4\n"
       "Показатель замерзания  на ГК=    0.22\n"
       "Температура замерзания  на ГК=   -1.87"},
      {"a mixed layer 0.03 °C above freezing",
       {{0, -1.835f, 34.0f}, {50, -1.835f, 34.0f}, {100, 1.0f, 34.8f}},
       {0, 0, 0.432912f},
       50.1055f,
       0.06613f,
       -1.86503f,
       "Глубина конвекции (ГК)=    50.1\n"
       "Показатель замерзания  на ГК=    0.07\n"
       "Температура замерзания  на ГК=   -1.87"},
      // Was "-1000.0", 0.00, 0.00: the last level needs no salinisation,
      // the halocline above it does.
      {"a halocline over warmer water over colder deep water",
       {{0, -1.56f, 34.25f}, {60, -1.53f, 34.262f}, {100, -0.36f, 34.6f}, {300, 1.2f, 34.877f}, {1000, 0.64f, 34.882f}},
       {0, 0, 0.204322f, 0.090497f, 0},
       61.1328f,
       0.87423f,
       -1.87976f,
       "Глубина конвекции (ГК)=    61.1\n"
       "Показатель замерзания  на ГК=    0.87\n"
       "Температура замерзания  на ГК=   -1.88"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int count = static_cast<int>(c.levels.size());
    StationTable table(500);
    fillLevels(table, c.levels);
    seawater::SalinityFromDensity salinity;
    const ConvectionSummary summary = computeWinterConvection(table, count, salinity);
    for (int k = 1; k <= count; ++k) {
      EXPECT_NEAR(table.at(ConvectionColumn::salinisation, k), c.salinisation[static_cast<std::size_t>(k - 1)], 1e-3)
          << k;
    }
    // S* is known to a float density's last bit, which moves the depth by
    // a few centimetres.
    EXPECT_NEAR(summary.depth, c.depth, 0.05);
    EXPECT_NEAR(summary.freezingIndex / 1e8, c.freezingIndex, 2e-3);
    EXPECT_NEAR(summary.freezingTemperature, c.freezingTemperature, 1e-4);

    std::string station = "1 75.00 10.00 " + std::to_string(count) + "\n";
    for (const auto& level : c.levels) {
      station += std::to_string(level[0]) + " " + std::to_string(level[1]) + " " + std::to_string(level[2]) + "\n";
    }
    const auto lines = convection(station);
    ASSERT_EQ(lines.size(), c.levels.size() + 4);
    EXPECT_EQ(lines[lines.size() - 3] + "\n" + lines[lines.size() - 2] + "\n" + lines.back(), c.summary);
  }
}

// A float density holds S* to about 1.5e-4 psu, dozens of the salinity's
// own last bits: surface water exactly at its freezing point must still be
// held back at every salinity.
TEST(WinterConvection, WaterAtItsFreezingPointNeverSinksAtAnySalinity) {
  seawater::SalinityFromDensity salinity;
  for (int i = 0; i <= 600; ++i) {
    const float s = 30.0f + 0.01f * static_cast<float>(i);
    const float freezing = seawater::freezingTemperature(s, 0.0f);
    const std::array<float, 3> levels[] = {{0, freezing, s}, {50, freezing, s}, {100, 1.0f, s + 0.8f}};
    StationTable table(500);
    fillLevels(table, levels);
    EXPECT_EQ(computeWinterConvection(table, 3, salinity).depth, 0.0f) << s;
  }
}

TEST(WinterConvection, PairedGridsGiveThreeGridFiles) {
  MemoryGrids grids =
      processPairedGrids<WinterConvectionProcessor>("profile_grid_i.txt", "profile_grid_ii.txt", "sgrid2.txt");
  ASSERT_EQ(grids.files.size(), 3u);
  // Warm water over colder, saltier water: cooling reaches the last level taken.
  const std::vector<std::string> depths = grids.files["p040ir"];
  ASSERT_EQ(depths.size(), 2u);
  EXPECT_EQ(depths[0], "  PG0001 1990 02    -500" + std::string(56, ' '));
  EXPECT_EQ(depths[1].substr(0, 24), "  PG0002 1990 02     -50");
  EXPECT_EQ(grids.files["p041ir"][0].substr(19, 5), "    0");
  EXPECT_EQ(grids.files["p042ir"][0].substr(19, 5), " 0.00");
}

}  // namespace
}  // namespace ondrava::stations
