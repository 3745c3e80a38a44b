#pragma once

#include "stations/operation_processor.hpp"
#include "stations/station_processor.hpp"
#include "stations/table_lines.hpp"

namespace ondrava::stations {

// The columns table I computes.
enum class TableOneColumn {
  potentialTemperature = kFirstComputedColumn,  // °C, at the surface
  potentialDensityAnomaly,                      // kg/m³
  densityAnomaly,                               // kg/m³, in situ
  conventionalSpecificVolume,                   // 1e-6 m³/kg
  specificVolumeAnomaly,                        // m³/kg
  soundSpeed,                                   // m/s
  heatCapacity,                                 // J/(kg °C)
};
template <>
inline constexpr bool kComputedColumns<TableOneColumn> = true;

// The lines of table I: (I3, F7.2, F8.2, I3) for the station,
// (2F7.1, 6F7.3, 8P, F7.2, 0P, F7.1, F7.1) for its levels.
extern const TableShape kTableOneShape;

// Table I: for every level pressure, depth, temperature, salinity,
// potential temperature, potential and in-situ density anomalies,
// conventional specific volume, specific volume anomaly, sound speed and
// heat capacity. The paired grids get seven grid files instead of a table.
Processed processStationTableI(const ProcessingOptions& options, const StationSession& session, StationTable& table,
                               const TableOutputs& outputs);

inline constexpr GridFileNumbers kTableOneGridFiles = {1, 7};

// Table I as the processor of a run.
using TableOneProcessor = OperationProcessor<processStationTableI>;

// The columns table I computes of levels 1..levelCount from their level
// columns, each column over all the levels at once.
void computeTableOneColumns(const ProcessingOptions& options, StationTable& table, int levelCount);

}  // namespace ondrava::stations
