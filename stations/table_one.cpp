/*
 * Derives seven columns from the pressure, temperature and salinity of a station's levels and
 * writes them as one table or as one grid file per column, as the layout asks. Pressure and depth
 * are completed first because the formulas read pressure; the results then go into the station
 * table itself, where the writers pick them up. A field that cannot be read ends the run before
 * anything is computed or written.
 */
#include "stations/table_one.hpp"

#include <array>
#include <span>

#include "seawater/seawater.hpp"
#include "stations/grid_writer.hpp"
#include "stations/level_completion.hpp"
#include "text/format_list.hpp"

namespace ondrava::stations {
namespace {

using enum TableOneColumn;
// The enumerators count up from kFirstComputedColumn, so checking the last one proves that all of
// them have a place in the table.
static_assert(static_cast<int>(heatCapacity) < kColumnCount);

// The order here is the order on the line. The anomaly is printed times 1e8, so 1.234e-6 reads
// 123.40; levelLineOf puts 0P after it, or sound speed would be scaled too.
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

// One grid file: the column, and the step and operand that bring its values into the width of the
// format. Sound speed has 1000 taken off because 1480.5 needs six characters, while 480.5 fits
// f5.1.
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

// Works in place: the level columns must be complete for levels 1..levelCount, and the results
// land in the same table. With no levels it returns before asking for any column.
void computeTableOneColumns(const ProcessingOptions& options, StationTable& table, int levelCount) {
  if (levelCount < 1) return;
  const auto column = [&](Column c) { return table.column(c, levelCount); };
  const std::span<const float> p = column(LevelColumn::pressure), t = column(LevelColumn::temperature),
                               s = column(LevelColumn::salinity);
  const std::span<float> theta = column(potentialTemperature);
  seawater::potentialTemperature(s, t, p, 0.0f, options.lapseRateFormula, theta);
  // Takes the potential temperature just written to theta, so it has to follow that call; the
  // in-situ anomaly below uses the temperature as measured.
  seawater::surfaceSigma(s, theta, column(potentialDensityAnomaly));
  seawater::sigma(s, t, p, column(densityAnomaly));
  for (int k = 1; k <= levelCount; ++k) {
    // One call gives both volumes, which is why these two columns are filled level by level.
    const seawater::SpecificVolumes volumes = seawater::specificVolumes(
        table.at(LevelColumn::salinity, k), table.at(LevelColumn::temperature, k), table.at(LevelColumn::pressure, k));
    table.at(conventionalSpecificVolume, k) = volumes.conventionalVolume;
    table.at(specificVolumeAnomaly, k) = volumes.anomaly;
  }
  seawater::soundSpeed(options.soundSpeedFormula, s, t, p, column(soundSpeed));
  seawater::heatCapacity(s, t, p, column(heatCapacity));
}

// Needs outputs.grids for the paired grids and outputs.table for the other layouts, as the one in
// use is dereferenced unchecked.
Processed processStationTableI(const ProcessingOptions& options, const StationSession& session, StationTable& table,
                               const TableOutputs& outputs) {
  const StationHeader& header = session.header;
  const bool grids = options.layout == StationLayout::pairedGrids;
  // The columns are computed down to the deepest level read; the grid
  // levels left blank in between are computed from what the table holds
  // there and never written.
  int computed = 0, deepest = 0;
  if (grids) {
    for (int k = 1; k <= header.levelCount; ++k) {
      bool unreadable = false;
      // A false return has two meanings: an unreadable field ends the station, a blank level is
      // skipped. With levels 2 and 5 of 5 blank, computed ends at 3 and deepest at 4.
      if (!gridLevelValues(session.lines, table, k, unreadable)) {
        if (unreadable) return ProcessResult::unreadableField;
        continue;
      }
      completePressureAndDepth(table, k, 1, header.latitude, options.depthOrPressure);
      ++computed;
      deepest = k;
    }
  } else {
    completePressureAndDepth(table, 1, header.levelCount, header.latitude, options.depthOrPressure);
    computed = deepest = header.levelCount;
  }
  // If every grid level was blank, deepest is 0 and nothing is computed, yet the grid files are
  // still written below.
  computeTableOneColumns(options, table, deepest);
  if (grids) {
    for (std::size_t i = 0; i < kGrids.size(); ++i) {
      const GridColumn& grid = kGrids[i];
      // The file number follows the place in kGrids, 1 for the first to 7 for the last, so
      // reordering the list renumbers the files.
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
