#include "stations/table_one.hpp"

#include <array>

#include "seawater/seawater.hpp"
#include "stations/grid_writer.hpp"
#include "stations/level_completion.hpp"
#include "text/format_list.hpp"

namespace ondrava::stations {
namespace {

constexpr int kLevelColumns = 11;

constexpr std::array<std::string_view, kLevelColumns> kColumnNames = {
    "pressure_dbar",
    "depth_m",
    "temperature_C",
    "salinity_psu",
    "potential_temperature_C",
    "potential_density_anomaly_kg_m3",
    "density_anomaly_kg_m3",
    "conventional_specific_volume_1e-6_m3_kg",
    "specific_volume_anomaly_m3_kg",
    "sound_speed_m_s",
    "heat_capacity_J_kg_C",
};
constexpr std::array<int, 2> kTemperatureColumns = {2, 4};  // in situ and potential

struct GridColumn {
  int column;
  GridStep step;
  float operand;
  std::string_view format;
};

// Grid files 1-7, in order.
constexpr std::array<GridColumn, 7> kGrids = {{
    {5, GridStep::multiply, 1.0f, "(f5.2)"},
    {6, GridStep::multiply, 1.0f, "(f5.2)"},
    {7, GridStep::multiply, 1.0f, "(f5.2)"},
    {8, GridStep::multiply, 1.0f, "(f5.2)"},
    {9, GridStep::multiply, 100000000.0f, "(f5.1)"},
    {10, GridStep::add, -1000.0f, "(f5.1)"},
    {11, GridStep::multiply, 1.0f, "(f5.0)"},
}};

}  // namespace

const TableShape kTableOneShape = {
    .stationLine = text::FormatList::parse("(I3, F7.2, F8.2, I3)"),
    .levelLine = text::FormatList::parse("(2F7.1, 6F7.3, 8P, F7.2, 0P, F7.1, F7.1)"),
    .columns = kColumnNames,
    .temperatureColumns = kTemperatureColumns,
};

void computeTableOneLevel(const ProcessingOptions& options, StationTable& table, int level) {
  const float p = table.at(1, level), t = table.at(3, level), s = table.at(4, level);
  const float theta =
      seawater::potentialTemperature(s, t, p, 0.0f, seawater::lapseRateFormula(options.lapseRateFormula));
  table.at(5, level) = theta;
  table.at(6, level) = seawater::densityState(s, theta, 0.0f).sigma;
  table.at(7, level) = seawater::densityState(s, t, p).sigma;
  const seawater::SpecificVolumes volumes = seawater::specificVolumes(s, t, p);
  table.at(8, level) = volumes.conventionalVolume;
  table.at(9, level) = volumes.anomaly;
  table.at(10, level) = seawater::soundSpeed(options.soundSpeedFormula, s, t, p);
  table.at(11, level) = seawater::heatCapacity(s, t, p);
}

ProcessResult processStationTableI(const ProcessingOptions& options, const StationSession& session, StationTable& table,
                                   const TableOutputs& outputs) {
  const StationHeader& header = session.header;
  const bool grids = options.layout == StationLayout::pairedGrids;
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
  }
  if (grids) {
    for (std::size_t i = 0; i < kGrids.size(); ++i) {
      const GridColumn& grid = kGrids[i];
      if (!writeStandardLevelGrid(*outputs.grids, outputs.inputName, session.lines, table, header.levelCount,
                                  grid.column, grid.step, grid.operand, grid.format, static_cast<int>(i) + 1)) {
        return ProcessResult::writeFailed;
      }
    }
    return ProcessResult::done;
  }
  static constexpr std::array<int, kLevelColumns> kColumns = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  if (!writeStationTable(*outputs.table, session, table, header.levelCount, kColumns))
    return ProcessResult::writeFailed;
  return ProcessResult::done;
}

}  // namespace ondrava::stations
