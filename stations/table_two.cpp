#include "stations/table_two.hpp"

#include <array>
#include <cmath>
#include <limits>

#include "seawater/seawater.hpp"
#include "stations/grid_writer.hpp"
#include "stations/profile_levels.hpp"
#include "text/format_list.hpp"

namespace ondrava::stations {
namespace {

constexpr int kLevelColumns = 13;

constexpr std::array<std::string_view, kLevelColumns> kColumnNames = {
    "pressure_dbar",
    "depth_m",
    "temperature_C",
    "salinity_psu",
    "stability_1_m",
    "stability_thermal_1_m",
    "stability_saline_1_m",
    "stability_adiabatic_1_m",
    "density_number",
    "brunt_vaisala_frequency_cph",
    "potential_vorticity_1e-11_1_m_s",
    "dynamic_depth_anomaly_m2_s2",
    "potential_energy_anomaly_J_m2",
};
constexpr int kTemperatureGradient = 14;
constexpr int kSalinityGradient = 15;
// The marker of not computed in the stability columns, as they print (x 1e8).
constexpr float kNotComputedStability = -99.0e-8f;
constexpr double kCyclesPerHour = 572.9578;  // 3600 / 2 pi
constexpr double kVorticityUnit = 1e11;
constexpr double kDecibar = 1e4;  // Pa

struct GridColumn {
  int column;
  float factor;
  std::string_view format;
};

// Grid files 20-27, in order.
constexpr std::array<GridColumn, 8> kGrids = {{
    {5, 100000000.0f, "(i5)"},
    {6, 100000000.0f, "(i5)"},
    {7, 100000000.0f, "(i5)"},
    {9, 1.0f, "(f5.1)"},
    {10, 1.0f, "(f5.1)"},
    {11, 1.0f, "(f5.0)"},
    {12, 1.0f, "(f5.2)"},
    {13, 0.00001f, "(f5.1)"},
}};
constexpr int kFirstGridFile = 20;

float volumeAnomaly(const StationTable& table, int k) {
  return seawater::specificVolumes(table.at(4, k), table.at(3, k), table.at(1, k)).anomaly;
}

// Columns 12 and 13: the trapezoidal integrals over pressure of the
// specific volume anomaly and of pressure times it.
void integrateAnomalies(StationTable& table, int levelCount, float surfaceGravity) {
  if (levelCount < 1) return;
  table.at(12, 1) = 0.0f;
  table.at(13, 1) = 0.0f;
  float previous = volumeAnomaly(table, 1);
  for (int k = 2; k <= levelCount; ++k) {
    const float anomaly = volumeAnomaly(table, k);
    const double p = table.at(1, k), above = table.at(1, k - 1);
    const double weight = (p - above) * kDecibar / 2.0;
    table.at(12, k) = static_cast<float>(table.at(12, k - 1) + (double(anomaly) + previous) * weight);
    table.at(13, k) =
        static_cast<float>(table.at(13, k - 1) + (p * anomaly + above * previous) * weight * kDecibar / surfaceGravity);
    previous = anomaly;
  }
}

// Columns 14 and 15: the vertical gradients of temperature and salinity at
// the levels, by pressure. Column 5 holds the gradients between the levels
// meanwhile; it is filled later.
void levelGradients(StationTable& table, int levelCount) {
  const float* pressures = table.column(1, levelCount).data();
  float* between = table.column(5, levelCount).data();
  for (const auto& [values, gradients] : {std::pair{3, kTemperatureGradient}, std::pair{4, kSalinityGradient}}) {
    seawater::profileDerivative(pressures, table.column(values, levelCount).data(), levelCount, between);
    seawater::levelsFromMidpoints(between, levelCount, table.column(gradients, levelCount).data());
  }
}

}  // namespace

void frequencyAndVorticity(float stability, float gravity, float coriolis, float& frequency, float& vorticity) {
  if (stability > 0.0f) {
    frequency = static_cast<float>(std::sqrt(double(stability) * gravity) * kCyclesPerHour);
    vorticity = static_cast<float>(double(stability) * coriolis * kVorticityUnit);
  } else {
    frequency = kNotComputedRate;
    vorticity = kNotComputedRate;
  }
}

void computeTableTwo(StationTable& table, int levelCount, float latitude) {
  const float g = seawater::gravity(0.0f, latitude);
  const float f = seawater::coriolisParameters(latitude).sine;
  integrateAnomalies(table, levelCount, g);
  const bool gradients = levelCount >= 2;
  if (gradients) levelGradients(table, levelCount);
  const double c = g / kDecibar;
  for (int k = 1; k <= levelCount; ++k) {
    const float p = table.at(1, k), t = table.at(3, k), s = table.at(4, k);
    const float a = static_cast<float>(seawater::density(s, t, p) * c);  // dbar per metre
    const float alpha = seawater::thermalExpansion(s, t, p);
    const float adiabatic = -(seawater::adiabaticLapseRateBryden(s, t, p) * alpha * a);
    table.at(8, k) = adiabatic;
    if (!gradients) {
      for (const int column : {5, 6, 7}) table.at(column, k) = kNotComputedStability;
      table.at(9, k) = kNotComputedNumber;
      table.at(10, k) = kNotComputedRate;
      table.at(11, k) = kNotComputedRate;
      continue;
    }
    const float thermal = table.at(kTemperatureGradient, k) * a * alpha;
    const float saline = table.at(kSalinityGradient, k) * seawater::halineContraction(s, t, p) * a;
    const float stability = saline + (thermal + adiabatic);
    table.at(5, k) = stability;
    table.at(6, k) = thermal;
    table.at(7, k) = saline;
    table.at(9, k) = saline == 0.0f ? kNotComputedNumber : -(thermal + adiabatic) / saline;
    frequencyAndVorticity(stability, g, f, table.at(10, k), table.at(11, k));
  }
}

constexpr std::array<int, 1> kTemperatureColumns = {2};

// Columns 5-7, 9, 10 and 11 of the level line may hold their markers.
constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
constexpr std::array<float, 11> kNotComputedMarks = {kNone,
                                                     kNone,
                                                     kNone,
                                                     kNone,
                                                     kNotComputedStability,
                                                     kNotComputedStability,
                                                     kNotComputedStability,
                                                     kNone,
                                                     kNotComputedNumber,
                                                     kNotComputedRate,
                                                     kNotComputedRate};

const TableShape kTableTwoShape = {
    .stationLine = text::FormatList::parse("(I3, F7.2, F8.2, I3)"),
    .levelLine = text::FormatList::parse("(2F6.0, 2F7.3, 8P, 3F8.1, F5.1, 0P, F8.2, F7.2, F7.1, F6.2, -5P, F6.1)"),
    .columns = kColumnNames,
    .notComputedMarks = kNotComputedMarks,
    .temperatureColumns = kTemperatureColumns,
};

ProcessResult processStationTableII(const ProcessingOptions& options, const StationSession& session,
                                    StationTable& table, const TableOutputs& outputs) {
  const Profile profile = prepareProfile(options, session, table);
  if (!profile.ready) return profile.result;
  computeTableTwo(table, profile.levelCount, session.header.latitude);
  if (options.layout == StationLayout::pairedGrids) {
    for (std::size_t i = 0; i < kGrids.size(); ++i) {
      const GridColumn& grid = kGrids[i];
      if (!writeStandardLevelGrid(*outputs.grids, outputs.inputName, session.lines, table, profile.levelCount,
                                  grid.column, GridStep::multiply, grid.factor, grid.format,
                                  kFirstGridFile + static_cast<int>(i))) {
        return ProcessResult::writeFailed;
      }
    }
    return ProcessResult::done;
  }
  static constexpr std::array<int, kLevelColumns> kColumns = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  if (!writeStationTable(*outputs.table, session, table, profile.levelCount, kColumns)) {
    return ProcessResult::writeFailed;
  }
  return ProcessResult::done;
}

}  // namespace ondrava::stations
