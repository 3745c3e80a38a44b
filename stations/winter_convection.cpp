#include "stations/winter_convection.hpp"

#include "seawater/seawater.hpp"
#include "stations/grid_writer.hpp"
#include "stations/profile_levels.hpp"
#include "text/cp866.hpp"
#include "text/format_list.hpp"
#include "text/locale_encoding.hpp"
#include "text/number_format.hpp"

namespace ondrava::stations {
namespace {

constexpr std::array<int, 9> kLevelColumns = {2, 3, 4, 8, 9, 10, 11, 12, 13};
constexpr std::array<std::string_view, kLevelColumns.size()> kColumnNames = {
    "depth_m",          "temperature_C",   "salinity_psu",  "cooling_C",       "cooling_heat_J_m2",
    "salinisation_psu", "ice_thickness_m", "ice_heat_J_m2", "total_heat_J_m2",
};
constexpr std::array<int, 1> kTemperatureColumns = {1};
constexpr double kHeatCapacity = 4186800.0;  // J/(m³ °C)
constexpr double kIceHeat = 301449600.0;     // J per m³ of ice formed
constexpr double kIceVolume = 1.1;
constexpr float kTolerance = 0.005f;
constexpr int kIterations = 10;
constexpr float kHeatUnit = 1e8f;  // J/m², as the heats print

// The convection depth: where cooling alone stops being enough, between the
// last level where it suffices and the first where it does not.
float convectionDepth(const StationTable& table, int levelCount) {
  const auto wanting = [&table](int k) { return table.at(7, k) - table.at(6, k); };
  if (table.at(7, levelCount) <= table.at(6, levelCount)) return -table.at(2, levelCount);
  int first = 2;  // level 1 is known to need no salinisation
  while (first <= levelCount && !(wanting(first) > 0.0f)) ++first;
  if (first > levelCount) return 0.0f;  // only a NaN gets here
  const int above = first - 1;
  const float z = table.at(2, above), d = wanting(above);
  return z + d * (table.at(2, first) - z) / (d - wanting(first));
}

// Mean temperature and salinity of the layer down to the convection depth,
// and the freezing point and freezing index there.
void atConvectionDepth(const StationTable& table, int levelCount, ConvectionSummary& summary) {
  const float h = summary.depth;
  int below = 2;
  while (below < levelCount && table.at(2, below) < h) ++below;
  const int above = below - 1;
  const float w = (h - table.at(2, above)) / (table.at(2, below) - table.at(2, above));
  summary.meanTemperature = table.at(5, above) + (table.at(5, below) - table.at(5, above)) * w;
  summary.meanSalinity = table.at(6, above) + (table.at(6, below) - table.at(6, above)) * w;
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
  return lines.text(labels[0] + text::formatF(summary.depth, 8, 1)) &&
         lines.text(labels[1] + text::formatF(summary.freezingIndex / kHeatUnit, 8, 2)) &&
         lines.text(labels[2] + text::formatF(summary.freezingTemperature, 8, 2));
}

}  // namespace

const TableShape kWinterConvectionShape = {
    .stationLine = text::FormatList::parse("(I3, F7.2, F8.2, I3)"),
    .levelLine = text::FormatList::parse("(F6.0, 3F6.2, -8P, F8.2, 0P, 2F6.2, -8P, 2F8.2)"),
    .columns = kColumnNames,
    .temperatureColumns = kTemperatureColumns,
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
  const float* depths = table.column(2, levelCount).data();
  layerMeanProfile(depths, table.column(3, levelCount).data(), levelCount, table.column(5, levelCount).data());
  layerMeanProfile(depths, table.column(4, levelCount).data(), levelCount, table.column(6, levelCount).data());
  for (int j = 8; j <= 13; ++j) {
    for (float& cell : table.column(j, levelCount)) cell = 0.0f;
  }
  for (int k = 1; k <= levelCount; ++k) {
    const float z = table.at(2, k), meanSalinity = table.at(6, k);
    const float rho = seawater::density(table.at(4, k), table.at(3, k), 0.0f);
    const float freezing = seawater::freezingTemperature(meanSalinity, 0.0f);
    const float needed = salinityFromDensity.solve(freezing, rho, 0.0f, kTolerance, kIterations).salinity;
    table.at(7, k) = needed;
    // Surface water that freezing cannot make denser than itself never sinks.
    // The inversion is good to its tolerance only, and water at its
    // freezing point must not come out a hair below it.
    if (k == 1 && !(needed < meanSalinity - kTolerance)) return summary;
    float target = freezing;
    if (needed < meanSalinity) {
      target = seawater::temperatureFromDensity(meanSalinity, rho, 0.0f, kTolerance, kIterations).temperature;
    } else {
      table.at(10, k) = needed - meanSalinity;
    }
    table.at(8, k) = table.at(5, k) - target;
    table.at(9, k) = static_cast<float>(table.at(8, k) * z * kHeatCapacity);
    if (table.at(10, k) != 0.0f) table.at(11, k) = static_cast<float>(z * table.at(10, k) * kIceVolume / needed);
    table.at(12, k) = static_cast<float>(table.at(11, k) * kIceHeat);
    table.at(13, k) = table.at(9, k) + table.at(12, k);
  }
  summary.depth = convectionDepth(table, levelCount);
  if (summary.depth > 0.0f) atConvectionDepth(table, levelCount, summary);
  return summary;
}

ProcessResult processWinterConvection(const ProcessingOptions& options, const StationSession& session,
                                      StationTable& table, const TableOutputs& outputs,
                                      seawater::SalinityFromDensity& salinityFromDensity) {
  const Profile profile = prepareProfile(options, session, table);
  if (!profile.ready) return profile.result;
  const ConvectionSummary summary = computeWinterConvection(table, profile.levelCount, salinityFromDensity);
  if (options.layout == StationLayout::pairedGrids) {
    const bool written =
        writeStationGridValue(*outputs.grids, outputs.inputName, session.lines, 40, "(i5)", summary.depth) &&
        writeStationGridValue(*outputs.grids, outputs.inputName, session.lines, 41, "(i5)",
                              summary.freezingIndex / kHeatUnit) &&
        writeStationGridValue(*outputs.grids, outputs.inputName, session.lines, 42, "(f5.2)",
                              summary.freezingTemperature);
    return written ? ProcessResult::done : ProcessResult::writeFailed;
  }
  const bool written = writeStationTable(*outputs.table, session, table, profile.levelCount, kLevelColumns) &&
                       writeSummary(*outputs.table, summary);
  return written ? ProcessResult::done : ProcessResult::writeFailed;
}

}  // namespace ondrava::stations
