#pragma once

#include "stations/operation_processor.hpp"
#include "stations/station_processor.hpp"
#include "stations/table_lines.hpp"

namespace ondrava::stations {

// The columns table II computes; the gradients are not written.
enum class TableTwoColumn {
  stability = kFirstComputedColumn,  // E, 1/m
  thermalStability,                  // its parts, 1/m
  salineStability,
  adiabaticStability,
  densityNumber,
  bruntVaisalaFrequency,   // cycles per hour
  potentialVorticity,      // 1e-11 1/(m s)
  dynamicDepthAnomaly,     // m²/s²
  potentialEnergyAnomaly,  // J/m²
  temperatureGradient,     // °C/dbar
  salinityGradient,        // psu/dbar
};
template <>
inline constexpr bool kComputedColumns<TableTwoColumn> = true;

// The lines of table II: (I3, F7.2, F8.2, I3) for the station,
// (2F6.0, 2F7.3, 8P, 3F8.1, F5.1, 0P, F8.2, F7.2, F7.1, F6.2, -5P, F6.1)
// for its levels.
extern const TableShape kTableTwoShape;

// Table II: for every level pressure, depth, temperature, salinity, the
// stability E with its thermal, saline and adiabatic parts, the density
// number, the Brunt-Väisälä frequency, the potential vorticity, and the
// dynamic depth and potential energy anomalies integrated from the surface.
// The paired grids get eight grid files instead of a table.
Processed processStationTableII(const ProcessingOptions& options, const StationSession& session, StationTable& table,
                                const TableOutputs& outputs);

inline constexpr GridFileNumbers kTableTwoGridFiles = {20, 8};

// Table II as the processor of a run.
using TableTwoProcessor = OperationProcessor<processStationTableII>;

// What stands in a column that could not be computed.
inline constexpr float kNotComputedNumber = -99.99f;  // density number
inline constexpr float kNotComputedRate = -99.0f;     // frequency and vorticity

// The columns table II computes of levels 1..levelCount from their level
// columns at a latitude;
// the pressures must increase strictly. A single level has no gradient:
// the columns built on one get the marker of not computed.
void computeTableTwo(StationTable& table, int levelCount, float latitude);

// The Brunt-Väisälä frequency, cycles per hour, and the potential
// vorticity f·E, 1e-11 1/(m s), of a stability E, 1/m, at gravity g, m/s²,
// and Coriolis parameter f, 1/s; the markers where E is not above 0.
void frequencyAndVorticity(float stability, float gravity, float coriolis, float& frequency, float& vorticity);

}  // namespace ondrava::stations
