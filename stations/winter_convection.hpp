#pragma once

#include <utility>

#include "seawater/seawater.hpp"
#include "stations/station_processor.hpp"
#include "stations/table_lines.hpp"

namespace ondrava::stations {

// The columns the winter-convection table computes; the layer means and
// the salinity needed are not written, the station's results only in CSV
// (the fixed table has lines of its own for them).
enum class ConvectionColumn {
  meanTemperature = kFirstComputedColumn,  // °C, of the layer from the surface down to the level
  meanSalinity,                            // psu, of that layer
  salinityNeeded,                          // psu, of water at the layer's freezing point as dense as the level
  cooling,                                 // °C
  coolingHeat,                             // J/m²
  salinisation,                            // psu
  iceThickness,                            // m
  iceHeat,                                 // J/m²
  totalHeat,                               // J/m²
  stationConvectionDepth,                  // m, the station's at every level, as ConvectionSummary::depth
  stationFreezingIndex,                    // J/m², likewise; NaN when the depth is not below the surface
  stationFreezingTemperature,              // °C, likewise
};
template <>
inline constexpr bool kComputedColumns<ConvectionColumn> = true;

// How deep winter convection reaches at a station, and what is at that depth.
struct ConvectionSummary {
  float depth = 0.0f;  // m; minus the last level's depth when no level needs salinisation
  float meanTemperature = 0.0f;
  float meanSalinity = 0.0f;
  float freezingTemperature = 0.0f;  // °C, at the mean salinity
  float freezingIndex = 0.0f;        // J/m², to cool the layer to its freezing point
};

// The lines of the winter-convection table: (I3, F7.2, F8.2, I3) for the
// station, (F6.0, 3F6.2, -8P, F8.2, 0P, 2F6.2, -8P, 2F8.2) for its levels.
extern const TableShape kWinterConvectionShape;

// The winter-convection table: for every level depth, temperature,
// salinity, the cooling of the layer from the surface down to it that
// convection needs to reach it and its heat, the salinisation by ice
// formation that cooling to the freezing point leaves wanting, the ice and
// its heat, and the total heat; then three lines of the convection depth
// and the freezing index and freezing temperature there, which CSV has as
// columns of every row instead. The paired grids get three grid files
// instead of a table. The salinity inversion carries its start from level
// to level.
Processed processWinterConvection(const ProcessingOptions& options, const StationSession& session, StationTable& table,
                                  const TableOutputs& outputs, seawater::SalinityFromDensity& salinityFromDensity);

// The depth, the freezing index and the freezing temperature, in order.
inline constexpr GridFileNumbers kConvectionGridFiles = {40, 3};

// The winter convection as the processor of a run.
class WinterConvectionProcessor final : public StationProcessor {
 public:
  WinterConvectionProcessor(const ProcessingOptions& options, TableOutputs outputs)
      : options_(options), outputs_(std::move(outputs)) {}

  Processed process(const StationSession& session, StationTable& table) override {
    return processWinterConvection(options_, session, table, outputs_, salinityFromDensity_);
  }

 private:
  ProcessingOptions options_;
  TableOutputs outputs_;
  seawater::SalinityFromDensity salinityFromDensity_;
};

// The mean of a profile over the layer from the surface down to each
// level, by the trapezoidal rule over depth; the layer above the first
// level has the first level's value. The depths must increase, the first
// one not above the surface.
// depths: m, count values
// values: any unit, count values
// means: out, count values in the unit of the values
void layerMeanProfile(const float depths[], const float values[], int count, float means[]);

// The columns the winter convection computes of levels 1..levelCount
// from their depth, temperature and salinity, and the summary, which the
// station's columns repeat at every level. The depths must increase.
ConvectionSummary computeWinterConvection(StationTable& table, int levelCount,
                                          seawater::SalinityFromDensity& salinityFromDensity);

}  // namespace ondrava::stations
