#include "stations/table_one.hpp"

#include <array>

#include "seawater/seawater.hpp"
#include "stations/grid_writer.hpp"
#include "stations/level_completion.hpp"
#include "text/format_list.hpp"

namespace ondrava::stations {
namespace {

using enum TableOneColumn;
static_assert(static_cast<int>(heatCapacity) < kColumnCount);

constexpr std::array<TableColumn, 11> kColumns = {{
    {LevelColumn::pressure, "pressure_dbar", "F7.1"},
    {LevelColumn::depth, "depth_m", "F7.1"},
    {LevelColumn::temperatureAsRead, "temperature_C", "F7.3", kNoMark, TemperatureKind::asRead},
    {LevelColumn::salinity, "salinity_psu", "F7.3"},
    {potentialTemperature, "potential_temperature_C", "F7.3", kNoMark, TemperatureKind::computed},
    {potentialDensityAnomaly, "potential_density_anomaly_kg_m3", "F7.3"},
    {densityAnomaly, "density_anomaly_kg_m3", "F7.3"},
    {conventionalSpecificVolume, "conventional_specific_volume_1e-6_m3_kg", "F7.3"},
    {specificVolumeAnomaly, "specific_volume_anomaly_m3_kg", "8P F7.2"},
    {soundSpeed, "sound_speed_m_s", "F7.1"},
    {heatCapacity, "heat_capacity_J_kg_C", "F7.1"},
}};

struct GridColumn {
  TableOneColumn column;
  GridStep step;
  float operand;
  std::string_view format;
};

// The grid files, in order.
constexpr std::array<GridColumn, kTableOneGridFiles.count> kGrids = {{
    {potentialTemperature, GridStep::multiply, 1.0f, "(f5.2)"},
    {potentialDensityAnomaly, GridStep::multiply, 1.0f, "(f5.2)"},
    {densityAnomaly, GridStep::multiply, 1.0f, "(f5.2)"},
    {conventionalSpecificVolume, GridStep::multiply, 1.0f, "(f5.2)"},
    {specificVolumeAnomaly, GridStep::multiply, 100000000.0f, "(f5.1)"},
    {soundSpeed, GridStep::add, -1000.0f, "(f5.1)"},
    {heatCapacity, GridStep::multiply, 1.0f, "(f5.0)"},
}};

}  // namespace

constinit const TableShape kTableOneShape = {
    .stationLine = text::FormatList::parse("(I3, F7.2, F8.2, I3)"),
    .levelLine = levelLineOf(kColumns),
    .columns = kColumns,
};

void computeTableOneLevel(const ProcessingOptions& options, StationTable& table, int level) {
  const float p = table.at(LevelColumn::pressure, level), t = table.at(LevelColumn::temperature, level),
              s = table.at(LevelColumn::salinity, level);
  const float theta =
      seawater::potentialTemperature(s, t, p, 0.0f, seawater::lapseRateFormula(options.lapseRateFormula));
  table.at(potentialTemperature, level) = theta;
  table.at(potentialDensityAnomaly, level) = seawater::densityState(s, theta, 0.0f).sigma;
  table.at(densityAnomaly, level) = seawater::densityState(s, t, p).sigma;
  const seawater::SpecificVolumes volumes = seawater::specificVolumes(s, t, p);
  table.at(conventionalSpecificVolume, level) = volumes.conventionalVolume;
  table.at(specificVolumeAnomaly, level) = volumes.anomaly;
  table.at(soundSpeed, level) = seawater::soundSpeed(options.soundSpeedFormula, s, t, p);
  table.at(heatCapacity, level) = seawater::heatCapacity(s, t, p);
}

Processed processStationTableI(const ProcessingOptions& options, const StationSession& session, StationTable& table,
                               const TableOutputs& outputs) {
  const StationHeader& header = session.header;
  const bool grids = options.layout == StationLayout::pairedGrids;
  int computed = 0;
  for (int k = 1; k <= header.levelCount; ++k) {
    if (grids) {
      bool unreadable = false;
      if (!gridLevelValues(session.lines, table, k, unreadable)) {
        if (unreadable) return ProcessResult::unreadableField;
        continue;
      }
    }
    completePressureAndDepth(table, k, header.latitude, options.depthOrPressure);
    computeTableOneLevel(options, table, k);
    ++computed;
  }
  if (grids) {
    for (std::size_t i = 0; i < kGrids.size(); ++i) {
      const GridColumn& grid = kGrids[i];
      if (!writeStandardLevelGrid(*outputs.grids, outputs.inputName, session.lines, table, header.levelCount,
                                  grid.column, grid.step, grid.operand, grid.format,
                                  kTableOneGridFiles.first + static_cast<int>(i))) {
        return ProcessResult::writeFailed;
      }
    }
    return {ProcessResult::done, computed};
  }
  if (!writeStationTable(*outputs.table, session, table, header.levelCount, kColumns))
    return ProcessResult::writeFailed;
  return {ProcessResult::done, computed};
}

}  // namespace ondrava::stations
