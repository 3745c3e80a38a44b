#include "stations/winter_convection.hpp"

#include <cmath>
#include <limits>

#include "seawater/seawater.hpp"
#include "stations/grid_writer.hpp"
#include "stations/profile_levels.hpp"
#include "text/cp866.hpp"
#include "text/format_list.hpp"
#include "text/locale_encoding.hpp"
#include "text/number_format.hpp"

namespace ondrava::stations {
namespace {

using enum ConvectionColumn;
static_assert(static_cast<int>(stationFreezingTemperature) < kColumnCount);

constexpr std::array<TableColumn, 12> kColumns = {{
    {LevelColumn::depth, "depth_m", "F6.0"},
    {LevelColumn::temperatureAsRead, "temperature_C", "F6.2", kNoMark, TemperatureKind::asRead},
    {LevelColumn::salinity, "salinity_psu", "F6.2"},
    {cooling, "cooling_C", "F6.2"},
    {coolingHeat, "cooling_heat_J_m2", "-8P F8.2"},
    {salinisation, "salinisation_psu", "F6.2"},
    {iceThickness, "ice_thickness_m", "F6.2"},
    {iceHeat, "ice_heat_J_m2", "-8P F8.2"},
    {totalHeat, "total_heat_J_m2", "-8P F8.2"},
    {stationConvectionDepth, "convection_depth_m", ""},
    {stationFreezingIndex, "freezing_index_J_m2", ""},
    {stationFreezingTemperature, "freezing_temperature_C", "", kNoMark, TemperatureKind::computed},
}};
constexpr double kHeatCapacity = 4186800.0;  // J/(m³ °C)
constexpr double kIceHeat = 301449600.0;     // J per m³ of ice formed
constexpr double kIceVolume = 1.1;
constexpr float kTolerance = 0.005f;  // of the density inversions
constexpr int kIterations = 10;
constexpr float kHeatUnit = 1e8f;  // J/m², as the heats print

// How closely the salinity of water at the freezing point as dense as rho
// is known: a float density is good to its last bit, which is worth about
// 1.5e-4 psu of S* (0.006 °C of temperature near freezing), far coarser
// than the salinity's own last bit and far finer than the inversion's step
// tolerance.
float salinityResolution(float rho, float salinity, float freezing) {
  const float bit = std::nextafter(rho, std::numeric_limits<float>::infinity()) - rho;
  return bit / seawater::densityDerivativeS(salinity, freezing, 0.0f);
}

// The convection depth: where cooling alone stops being enough, between the
// last level above the first that needs salinisation and that level; below
// the last level when none needs it.
float convectionDepth(const StationTable& table, int levelCount) {
  const auto wanting = [&table](int k) { return table.at(salinityNeeded, k) - table.at(meanSalinity, k); };
  int first = 2;  // level 1 is known to need no salinisation
  while (first <= levelCount && !(wanting(first) > 0.0f)) ++first;
  if (first > levelCount) {
    // A NaN at the last level leaves no depth.
    return wanting(levelCount) <= 0.0f ? -table.at(LevelColumn::depth, levelCount) : 0.0f;
  }
  const int above = first - 1;
  const float z = table.at(LevelColumn::depth, above), d = wanting(above);
  return z + d * (table.at(LevelColumn::depth, first) - z) / (d - wanting(first));
}

// Mean temperature and salinity of the layer down to the convection depth,
// and the freezing point and freezing index there.
void atConvectionDepth(const StationTable& table, int levelCount, ConvectionSummary& summary) {
  const float h = summary.depth;
  int below = 2;
  while (below < levelCount && table.at(LevelColumn::depth, below) < h) ++below;
  const int above = below - 1;
  const auto between = [&table, above, below](Column column, float w) {
    return table.at(column, above) + (table.at(column, below) - table.at(column, above)) * w;
  };
  const float w = (h - table.at(LevelColumn::depth, above)) /
                  (table.at(LevelColumn::depth, below) - table.at(LevelColumn::depth, above));
  summary.meanTemperature = between(meanTemperature, w);
  summary.meanSalinity = between(meanSalinity, w);
  summary.freezingTemperature = seawater::freezingTemperature(summary.meanSalinity, 0.0f);
  summary.freezingIndex =
      static_cast<float>((double(summary.meanTemperature) - summary.freezingTemperature) * h * kHeatCapacity);
}

// The three summary lines.
bool writeSummary(TableLines& lines, const ConvectionSummary& summary) {
  static const std::array<std::string, 3> labels = {
      text::toLocaleEncoding(text::toCp866("Глубина конвекции (ГК)=")),
      text::toLocaleEncoding(text::toCp866("Показатель замерзания  на ГК=")),
      text::toLocaleEncoding(text::toCp866("Температура замерзания  на ГК="))};
  const auto field = [](float value, int decimals) {
    return text::formatF(value, 8, decimals, 0, text::ZeroSign::dropped);
  };
  return lines.text(labels[0] + field(summary.depth, 1)) &&
         lines.text(labels[1] + field(summary.freezingIndex / kHeatUnit, 2)) &&
         lines.text(labels[2] + field(summary.freezingTemperature, 2));
}

// The cooling, salinisation, ice and heat columns of every level from the
// layer means; false, with the columns left 0, when the surface water
// never sinks.
bool levelColumns(StationTable& table, int levelCount, seawater::SalinityFromDensity& salinityFromDensity) {
  for (int k = 1; k <= levelCount; ++k) {
    const float z = table.at(LevelColumn::depth, k), layerSalinity = table.at(meanSalinity, k);
    const float rho =
        seawater::density(table.at(LevelColumn::salinity, k), table.at(LevelColumn::temperature, k), 0.0f);
    const float freezing = seawater::freezingTemperature(layerSalinity, 0.0f);
    const float needed = salinityFromDensity.solve(freezing, rho, 0.0f, kTolerance, kIterations).salinity;
    table.at(salinityNeeded, k) = needed;
    // Surface water that freezing cannot make denser than itself never sinks;
    // water at its freezing point must not come out a hair below it, and
    // the inversion stops anywhere within a density bit of the root.
    if (k == 1 && !(needed < layerSalinity - 2.0f * salinityResolution(rho, layerSalinity, freezing))) {
      return false;
    }
    float target = freezing;
    if (needed < layerSalinity) {
      target = seawater::temperatureFromDensity(layerSalinity, rho, 0.0f, kTolerance, kIterations).temperature;
    } else {
      table.at(salinisation, k) = needed - layerSalinity;
    }
    table.at(cooling, k) = table.at(meanTemperature, k) - target;
    table.at(coolingHeat, k) = static_cast<float>(table.at(cooling, k) * z * kHeatCapacity);
    if (table.at(salinisation, k) != 0.0f) {
      table.at(iceThickness, k) = static_cast<float>(z * table.at(salinisation, k) * kIceVolume / needed);
    }
    table.at(iceHeat, k) = static_cast<float>(table.at(iceThickness, k) * kIceHeat);
    table.at(totalHeat, k) = table.at(coolingHeat, k) + table.at(iceHeat, k);
  }
  return true;
}

}  // namespace

constinit const TableShape kWinterConvectionShape = {
    .stationLine = text::FormatList::parse("(I3, F7.2, F8.2, I3)"),
    .levelLine = levelLineOf(kColumns),
    .columns = kColumns,
};

void layerMeanProfile(const float depths[], const float values[], int count, float means[]) {
  if (count < 1) return;
  double sum = double(values[0]) * depths[0];
  means[0] = values[0];
  for (int i = 1; i < count; ++i) {
    sum += (double(values[i - 1]) + values[i]) * (double(depths[i]) - depths[i - 1]) / 2.0;
    means[i] = static_cast<float>(sum / depths[i]);
  }
}

ConvectionSummary computeWinterConvection(StationTable& table, int levelCount,
                                          seawater::SalinityFromDensity& salinityFromDensity) {
  ConvectionSummary summary;
  if (levelCount < 1) return summary;
  const float* depths = table.column(LevelColumn::depth, levelCount).data();
  layerMeanProfile(depths, table.column(LevelColumn::temperature, levelCount).data(), levelCount,
                   table.column(meanTemperature, levelCount).data());
  layerMeanProfile(depths, table.column(LevelColumn::salinity, levelCount).data(), levelCount,
                   table.column(meanSalinity, levelCount).data());
  for (const ConvectionColumn column : {cooling, coolingHeat, salinisation, iceThickness, iceHeat, totalHeat}) {
    for (float& cell : table.column(column, levelCount)) cell = 0.0f;
  }
  if (levelColumns(table, levelCount, salinityFromDensity)) {
    summary.depth = convectionDepth(table, levelCount);
    if (summary.depth > 0.0f) atConvectionDepth(table, levelCount, summary);
  }
  // Without a layer down to a convection depth the freezing index and
  // temperature are not computed, which CSV leaves empty.
  const bool layer = summary.depth > 0.0f;
  const float none = std::numeric_limits<float>::quiet_NaN();
  for (int k = 1; k <= levelCount; ++k) {
    table.at(stationConvectionDepth, k) = summary.depth;
    table.at(stationFreezingIndex, k) = layer ? summary.freezingIndex : none;
    table.at(stationFreezingTemperature, k) = layer ? summary.freezingTemperature : none;
  }
  return summary;
}

Processed processWinterConvection(const ProcessingOptions& options, const StationSession& session, StationTable& table,
                                  const TableOutputs& outputs, seawater::SalinityFromDensity& salinityFromDensity) {
  const Profile profile = prepareProfile(options, session, table);
  if (!profile.ready) return {profile.result, 0, false};
  const ConvectionSummary summary = computeWinterConvection(table, profile.levelCount, salinityFromDensity);
  if (options.layout == StationLayout::pairedGrids) {
    const bool written =
        writeStationGridValue(*outputs.grids, outputs.inputName, session.lines, kConvectionGridFiles.first, "(i5)",
                              summary.depth) &&
        writeStationGridValue(*outputs.grids, outputs.inputName, session.lines, kConvectionGridFiles.first + 1, "(i5)",
                              summary.freezingIndex / kHeatUnit) &&
        writeStationGridValue(*outputs.grids, outputs.inputName, session.lines, kConvectionGridFiles.first + 2,
                              "(f5.2)", summary.freezingTemperature);
    return {written ? ProcessResult::done : ProcessResult::writeFailed, profile.levelCount};
  }
  const bool written = writeStationTable(*outputs.table, session, table, profile.levelCount, kColumns) &&
                       writeSummary(*outputs.table, summary);
  return {written ? ProcessResult::done : ProcessResult::writeFailed, profile.levelCount};
}

}  // namespace ondrava::stations
