/*
 * Derives the stability of the water column and the quantities built on it from a prepared
 * profile, then writes a table or a set of grid files. The integrals and the vertical gradients
 * come first, and a loop over the levels combines the gradients with density, lapse rate and
 * expansion coefficients. Some result columns serve as scratch space until their own values are
 * written, so the order of the steps in computeTableTwo matters. What cannot be computed gets a
 * marker value that the table's column list also knows.
 */
#include "stations/table_two.hpp"

#include <array>
#include <cmath>
#include <span>

#include "seawater/seawater.hpp"
#include "stations/grid_writer.hpp"
#include "stations/profile_levels.hpp"
#include "text/format_list.hpp"

namespace ondrava::stations {
namespace {

using enum TableTwoColumn;
// The last enumerator is the highest, so this covers the two gradient columns as well, which need
// room in the table although they are not written.
static_assert(static_cast<int>(salinityGradient) < kColumnCount);

// The marker of not computed in the stability columns, as they print (x 1e8).
constexpr float kNotComputedStability = -99.0e-8f;
// Turns radians per second into cycles per hour: 0.01 becomes about 5.73.
constexpr double kCyclesPerHour = 572.9578;  // 3600 / 2 pi
constexpr double kVorticityUnit = 1e11;
constexpr double kDecibar = 1e4;  // Pa

// One grid file: its column, the factor applied to the values and their format. A stability of
// 2.5e-6 times 1e8 becomes 250, which suits the integer format.
struct GridColumn {
  TableTwoColumn column;
  float factor;
  std::string_view format;
};

// The grid files, in order.
constexpr std::array<GridColumn, kTableTwoGridFiles.count> kGrids = {{
    {stability, 100000000.0f, "(i5)"},
    {thermalStability, 100000000.0f, "(i5)"},
    {salineStability, 100000000.0f, "(i5)"},
    {densityNumber, 1.0f, "(f5.1)"},
    {bruntVaisalaFrequency, 1.0f, "(f5.1)"},
    {potentialVorticity, 1.0f, "(f5.0)"},
    {dynamicDepthAnomaly, 1.0f, "(f5.2)"},
    {potentialEnergyAnomaly, 0.00001f, "(f5.1)"},
}};

float volumeAnomaly(const StationTable& table, int k) {
  return seawater::specificVolumes(table.at(LevelColumn::salinity, k), table.at(LevelColumn::temperature, k),
                                   table.at(LevelColumn::pressure, k))
      .anomaly;
}

// The dynamic depth and potential energy anomalies: the trapezoidal
// integrals over pressure of the specific volume anomaly and of pressure
// times it.
void integrateAnomalies(StationTable& table, int levelCount, float surfaceGravity) {
  if (levelCount < 1) return;
  // Both integrals start from zero at the first level, whatever its pressure; nothing is added for
  // water above it.
  table.at(dynamicDepthAnomaly, 1) = 0.0f;
  table.at(potentialEnergyAnomaly, 1) = 0.0f;
  float previous = volumeAnomaly(table, 1);
  for (int k = 2; k <= levelCount; ++k) {
    const float anomaly = volumeAnomaly(table, k);
    const double p = table.at(LevelColumn::pressure, k), above = table.at(LevelColumn::pressure, k - 1);
    // Half the pressure step in pascals, the common factor of both trapezoids. From 0 to 10 dbar
    // it is 50000, so an anomaly of 2e-6 at both levels adds 4e-6 * 50000 = 0.2 to the dynamic
    // depth.
    const double weight = (p - above) * kDecibar / 2.0;
    table.at(dynamicDepthAnomaly, k) =
        static_cast<float>(table.at(dynamicDepthAnomaly, k - 1) + (double(anomaly) + previous) * weight);
    // The pressures inside the sum are still in dbar, hence the second kDecibar. The same two
    // levels give 2e-5 * 50000 * 10000 / 9.8, about 1020 J/m².
    table.at(potentialEnergyAnomaly, k) =
        static_cast<float>(table.at(potentialEnergyAnomaly, k - 1) +
                           (p * anomaly + above * previous) * weight * kDecibar / surfaceGravity);
    // Carried down so that each level's anomaly is computed once.
    previous = anomaly;
  }
}

// The vertical gradients of temperature and salinity at the levels, by
// pressure. The stability column holds the gradients between the levels
// meanwhile; it is filled later.
void levelGradients(StationTable& table, int levelCount) {
  const float* pressures = table.column(LevelColumn::pressure, levelCount).data();
  float* between = table.column(stability, levelCount).data();
  // Temperature is finished before salinity starts, because both passes use the same scratch
  // column.
  for (const auto& [values, gradients] :
       {std::pair{LevelColumn::temperature, temperatureGradient}, std::pair{LevelColumn::salinity, salinityGradient}}) {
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
  // A gradient needs two levels; the flag also steers the loop below to the markers for a single
  // one.
  const bool gradients = levelCount >= 2;
  if (gradients) levelGradients(table, levelCount);
  const double c = g / kDecibar;
  // The in-situ density and the lapse rate of every level, in the columns
  // of the adiabatic stability and the density number meanwhile.
  if (levelCount >= 1) {
    const auto column = [&](Column c) { return table.column(c, levelCount); };
    const std::span<const float> p = column(LevelColumn::pressure), t = column(LevelColumn::temperature),
                                 s = column(LevelColumn::salinity);
    seawater::density(s, t, p, column(adiabaticStability));
    seawater::adiabaticLapseRate(seawater::LapseRateFormula::bryden, s, t, p, column(densityNumber));
  }
  for (int k = 1; k <= levelCount; ++k) {
    const float p = table.at(LevelColumn::pressure, k), t = table.at(LevelColumn::temperature, k),
                s = table.at(LevelColumn::salinity, k);
    // Density times gravity over 1e4 is the pressure gained per metre, about 1.0045 for 1025 and
    // 9.8. It turns the gradients per dbar into gradients per metre. The density has to be read
    // here, before the adiabatic part replaces it in its column.
    const float a = static_cast<float>(table.at(adiabaticStability, k) * c);  // dbar per metre
    const float alpha = seawater::thermalExpansion(s, t, p);
    // Reads the lapse rate left in the density number column, which both branches below then
    // overwrite.
    const float adiabatic = -(table.at(densityNumber, k) * alpha * a);
    table.at(adiabaticStability, k) = adiabatic;
    // The adiabatic part needs no gradient, so it is already stored and stays valid for a single
    // level, as do the zero integrals.
    if (!gradients) {
      for (const TableTwoColumn column : {stability, thermalStability, salineStability}) {
        table.at(column, k) = kNotComputedStability;
      }
      table.at(densityNumber, k) = kNotComputedNumber;
      table.at(bruntVaisalaFrequency, k) = kNotComputedRate;
      table.at(potentialVorticity, k) = kNotComputedRate;
      continue;
    }
    const float thermal = table.at(temperatureGradient, k) * a * alpha;
    const float saline = table.at(salinityGradient, k) * seawater::halineContraction(s, t, p) * a;
    const float e = saline + (thermal + adiabatic);
    table.at(stability, k) = e;
    table.at(thermalStability, k) = thermal;
    table.at(salineStability, k) = saline;
    // Without salinity gradient the quotient has no value, so the marker goes in and a division by
    // zero is avoided. Otherwise 3e-8 over a saline part of 1e-8 gives -3.
    table.at(densityNumber, k) = saline == 0.0f ? kNotComputedNumber : -(thermal + adiabatic) / saline;
    frequencyAndVorticity(e, g, f, table.at(bruntVaisalaFrequency, k), table.at(potentialVorticity, k));
  }
}

// The markers must equal those computeTableTwo stores, or a column not computed would pass for a
// measured value in CSV. The adiabatic part and the integrals have none because they are computed
// even for one level. The energy anomaly is printed divided by 1e5, so 250000 reads 2.5.
constexpr std::array<TableColumn, 13> kColumns = {{
    {LevelColumn::pressure, "pressure_dbar", "F6.0"},
    {LevelColumn::depth, "depth_m", "F6.0"},
    {LevelColumn::temperatureAsRead, "temperature_C", "F7.3", kNoMark, TemperatureKind::asRead},
    {LevelColumn::salinity, "salinity_psu", "F7.3"},
    {stability, "stability_1_m", "8P F8.1", kNotComputedStability},
    {thermalStability, "stability_thermal_1_m", "8P F8.1", kNotComputedStability},
    {salineStability, "stability_saline_1_m", "8P F8.1", kNotComputedStability},
    {adiabaticStability, "stability_adiabatic_1_m", "8P F5.1"},
    {densityNumber, "density_number", "F8.2", kNotComputedNumber},
    {bruntVaisalaFrequency, "brunt_vaisala_frequency_cph", "F7.2", kNotComputedRate},
    {potentialVorticity, "potential_vorticity_1e-11_1_m_s", "F7.1", kNotComputedRate},
    {dynamicDepthAnomaly, "dynamic_depth_anomaly_m2_s2", "F6.2"},
    {potentialEnergyAnomaly, "potential_energy_anomaly_J_m2", "-5P F6.1"},
}};

// The formats are parsed at compile time, so a malformed descriptor stops the build.
constinit const TableShape kTableTwoShape = {
    .stationLine = text::FormatList::parse("(I3, F7.2, F8.2, I3)"),
    .levelLine = levelLineOf(kColumns),
    .columns = kColumns,
};

Processed processStationTableII(const ProcessingOptions& options, const StationSession& session, StationTable& table,
                                const TableOutputs& outputs) {
  // The level count from here on is the profile's, not the header's. A profile that is not ready
  // ends the station with its own result before anything is computed or written.
  const Profile profile = prepareProfile(options, session, table);
  if (!profile.ready) return {profile.result, 0, false};
  computeTableTwo(table, profile.levelCount, session.header.latitude);
  if (options.layout == StationLayout::pairedGrids) {
    for (std::size_t i = 0; i < kGrids.size(); ++i) {
      const GridColumn& grid = kGrids[i];
      // Files are numbered by place in kGrids, 20 to 27, and the first failed write leaves the
      // rest unwritten.
      if (!writeStandardLevelGrid(*outputs.grids, outputs.inputName, session.lines, table, profile.levelCount,
                                  grid.column, GridStep::multiply, grid.factor, grid.format,
                                  kTableTwoGridFiles.first + static_cast<int>(i))) {
        return ProcessResult::writeFailed;
      }
    }
    return {ProcessResult::done, profile.levelCount};
  }
  if (!writeStationTable(*outputs.table, session, table, profile.levelCount, kColumns)) {
    return ProcessResult::writeFailed;
  }
  return {ProcessResult::done, profile.levelCount};
}

}  // namespace ondrava::stations
