/*
 * Checks the stability terms, frequency, vorticity and integrals of table II against values worked
 * out here. The printed lines are cut back into columns and compared with hand formulas for simple
 * profiles, while the integrals are read straight from the station table after the profile has
 * been prepared and computed. The last test sends paired grids through the processor and checks
 * which fields are filled when a temperature is missing.
 */
#include "stations/table_two.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "seawater/seawater.hpp"
#include "stations/profile_levels.hpp"
#include "tests/stations/station_fixture.hpp"

namespace ondrava::stations {
namespace {

// The printed columns 1-13 of a table II level line, in the units of the
// table (stabilities as printed, times 1e8).
std::vector<std::string> columns(const std::string& line) {
  // The widths add up to 89, the line length asserted by the thermocline test. A line too short to
  // reach the start of a column makes substr throw.
  static constexpr int kWidths[] = {6, 6, 7, 7, 8, 8, 8, 5, 8, 7, 7, 6, 6};
  std::vector<std::string> fields;
  std::size_t at = 0;
  for (const int width : kWidths) {
    fields.push_back(line.substr(at, static_cast<std::size_t>(width)));
    at += static_cast<std::size_t>(width);
  }
  return fields;
}

std::vector<std::string> tableTwo(const std::string& text) {
  LinesOutput output;
  ProcessingOptions options;
  options.depthOrPressure = DepthOrPressure::pressure;
  FixedWidthLines lines(kTableTwoShape, output);
  TableTwoProcessor processor(options, {&lines, nullptr, ""});
  RecordedProgress progress;
  EXPECT_EQ(runFreeForm(text, processor, progress).end, RunEnd::finished);
  return output.lines;
}

TEST(TableTwo, ALinearThermoclineOfConstantSalinity) {
  const auto lines = tableTwo("1 45.00 0.00 3\n0 20 35\n100 15 35\n200 10 35\n");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "  1  45.00    0.00  3");
  const float g = seawater::gravity(0, 45.0f);
  const float f = seawater::coriolisParameters(45.0f).sine;
  for (int k = 1; k <= 3; ++k) {
    const std::string& line = lines[static_cast<std::size_t>(k)];
    ASSERT_EQ(line.size(), 89u) << line;
    const auto c = columns(line);
    EXPECT_EQ(c[6], "     0.0") << k;  // no salinity gradient
    EXPECT_EQ(c[8], "  -99.99") << k;  // so no density number
    // -0.05 °C/dbar everywhere: the thermal part by hand.
    const float p = 100.0f * (k - 1), t = 25.0f - 5.0f * k;
    // Density times gravity is the pressure rise in Pa per metre. Divided by 1e4 it is in dbar per
    // metre, close to 1, and turns the gradient per dbar into one per metre.
    const double a = seawater::density(35, t, p) * g / 1e4;
    const double alpha = seawater::thermalExpansion(35, t, p);
    const double thermal = -0.05 * a * alpha;
    const double adiabatic = -seawater::adiabaticLapseRateBryden(35, t, p) * alpha * a;
    EXPECT_NEAR(std::stod(c[5]), thermal * 1e8, 0.06) << k;
    EXPECT_NEAR(std::stod(c[7]), adiabatic * 1e8, 0.06) << k;
    EXPECT_NEAR(std::stod(c[4]), (thermal + adiabatic) * 1e8, 0.06) << k;
    // The sum equals -alpha * a * (0.05 + lapse rate). It is positive, as the square root below
    // needs, only because alpha is negative here: it counts the density change per degree, which
    // falls on warming.
    const double stability = thermal + adiabatic;
    // 3600 / (2 * pi) turns radians per second into cycles per hour. The tolerance covers the
    // rounding of two printed decimals, at most 0.005; the 0.06 of the next check does so for one
    // decimal.
    EXPECT_NEAR(std::stod(c[9]), std::sqrt(stability * g) * 3600 / (2 * M_PI), 0.006) << k;
    EXPECT_NEAR(std::stod(c[10]), stability * f * 1e11, 0.06) << k;
  }
}

TEST(TableTwo, AnUnstableLevelHasNoFrequencyNorVorticity) {
  const auto lines = tableTwo("2 45.00 0.00 3\n0 10 35\n50 12 35\n100 14 35\n");
  ASSERT_EQ(lines.size(), 4u);
  for (std::size_t k = 1; k < 4; ++k) {
    const auto c = columns(lines[k]);
    // Temperature rises with depth at constant salinity, so lighter water lies below heavier. The
    // two columns checked next then hold fixed marks instead of the root of a negative number.
    EXPECT_LT(std::stod(c[4]), 0.0);
    EXPECT_EQ(c[9], " -99.00");
    EXPECT_EQ(c[10], "  -99.0");
  }
}

TEST(TableTwo, FrequencyAndVorticityOnlyAboveZeroStability) {
  struct Case {
    float stability, frequency, vorticity;
  };
  // Zero counts as not stable. For 1e-5 the frequency is sqrt(1e-5 * 9.8) * 572.9578, about 5.67
  // cycles per hour, and the vorticity is 1e-5 * 1e-4 * 1e11 = 100.
  for (const Case& c : {Case{0.0f, -99.0f, -99.0f}, Case{-1e-6f, -99.0f, -99.0f},
                        Case{1e-5f, static_cast<float>(std::sqrt(9.8e-5) * 572.9578), 100.0f}}) {
    float frequency = 0, vorticity = 0;
    frequencyAndVorticity(c.stability, 9.8f, 1e-4f, frequency, vorticity);
    EXPECT_FLOAT_EQ(frequency, c.frequency) << c.stability;
    EXPECT_FLOAT_EQ(vorticity, c.vorticity) << c.stability;
  }
}

// The integrals of a real station against trapezoidal sums of the anomaly
// written out here, in double.
TEST(TableTwo, DynamicDepthAndPotentialEnergyAnomaliesOfARealStation) {
  std::istringstream input(readFile(stationData("endeavor88-st61.txt")));
  auto reader = makeStationReader(StationLayout::freeForm, input, {});
  StationSession session;
  StationTable table(500);
  ASSERT_EQ(reader->read(session, table).outcome, ReadOutcome::station);
  ProcessingOptions options;
  options.depthOrPressure = DepthOrPressure::pressure;
  const Profile profile = prepareProfile(options, session, table);
  ASSERT_TRUE(profile.ready);
  // Works on the levels that prepareProfile left in the table, so it must come after it and take
  // its level count.
  computeTableTwo(table, profile.levelCount, session.header.latitude);
  EXPECT_EQ(table.at(TableTwoColumn::dynamicDepthAnomaly, 1), 0.0f);
  EXPECT_EQ(table.at(TableTwoColumn::potentialEnergyAnomaly, 1), 0.0f);
  const double g = seawater::gravity(0, session.header.latitude);
  double dynamic = 0, energy = 0, previousAnomaly = 0, previousPressure = 0;
  for (int k = 1; k <= profile.levelCount; ++k) {
    const double p = table.at(LevelColumn::pressure, k);
    const float anomaly =
        seawater::specificVolumes(table.at(LevelColumn::salinity, k), table.at(LevelColumn::temperature, k),
                                  table.at(LevelColumn::pressure, k))
            .anomaly;
    // The sums start at the first level, so water above it adds nothing and the previous values
    // are not used before they are set.
    if (k > 1) {
      // Pressure steps go from dbar to Pa. A step of 10 dbar with a constant anomaly of 4e-6 m³/kg
      // adds 4e-6 * 1e5 = 0.4 m²/s² to the dynamic depth.
      const double dp = (p - previousPressure) * 1e4;
      dynamic += (anomaly + previousAnomaly) / 2 * dp;
      energy += (p * 1e4 * anomaly + previousPressure * 1e4 * previousAnomaly) / 2 * dp / g;
      ASSERT_GT(table.at(TableTwoColumn::dynamicDepthAnomaly, k), table.at(TableTwoColumn::dynamicDepthAnomaly, k - 1))
          << k;  // warm water: the anomaly is positive
      ASSERT_GT(table.at(TableTwoColumn::potentialEnergyAnomaly, k),
                table.at(TableTwoColumn::potentialEnergyAnomaly, k - 1))
          << k;
    }
    // The relative part of the tolerance allows for float results against double sums; the
    // absolute part keeps it above zero at the first level, where both integrals are 0.
    EXPECT_NEAR(table.at(TableTwoColumn::dynamicDepthAnomaly, k), dynamic, 1e-5 * dynamic + 1e-6) << k;
    EXPECT_NEAR(table.at(TableTwoColumn::potentialEnergyAnomaly, k), energy, 1e-5 * energy + 1e-3) << k;
    previousAnomaly = anomaly;
    previousPressure = p;
  }
  EXPECT_GT(table.at(TableTwoColumn::dynamicDepthAnomaly, profile.levelCount), 5.0f);  // m²/s² at 2000 dbar and more
}

TEST(TableTwo, PairedGridsTakeTheLeadingLevels) {
  MemoryGrids grids = processPairedGrids<TableTwoProcessor>("profile_grid_i.txt", "profile_grid_ii.txt", "sgrid2.txt");
  ASSERT_EQ(grids.files.size(), 8u);
  EXPECT_EQ(grids.files.begin()->first, "p020ir");
  EXPECT_EQ(grids.files.rbegin()->first, "p027ir");
  for (const auto& [name, lines] : grids.files) {
    // PG0003 has no surface temperature: no line at all.
    ASSERT_EQ(lines.size(), 2u) << name;
    EXPECT_EQ(lines[0].size(), 80u);
    EXPECT_EQ(lines[1].substr(0, 19), "  PG0002 1990 02   ");
    // PG0002 has no temperature at 75 m: 0-50 m written, nothing below.
    for (int k = 1; k <= 12; ++k) {
      const std::string field = lines[1].substr(static_cast<std::size_t>(14 + 5 * k), 5);
      EXPECT_EQ(field == "     ", k > 5) << name << " field " << k << " '" << field << "'";
    }
    // Characters 20 to 74 hold fields 2 to 11 whole, so a blank one among them would show up as
    // five blanks in a row.
    EXPECT_EQ(lines[0].substr(20, 55).find("     "), std::string::npos) << name;
  }
  // The dynamic depth anomaly is 0 at the surface.
  EXPECT_EQ(grids.files["p026ir"][0].substr(19, 5), " 0.00");
}

}  // namespace
}  // namespace ondrava::stations
