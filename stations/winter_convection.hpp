#pragma once

#include <array>
#include <string>

#include "seawater/density_inversion.hpp"
#include "stations/table_processor.hpp"

namespace ondrava::stations {

// How deep winter convection reaches at a station, and what is at that depth.
struct ConvectionSummary {
  float depth = 0.0f;  // m; negative when convection goes below the last level
  float meanTemperature = 0.0f;
  float meanSalinity = 0.0f;
  float freezingTemperature = 0.0f;  // °C, at the mean salinity
  float freezingIndex = 0.0f;        // J/m², to cool the layer to its freezing point
};

// The winter-convection table: for every level depth, temperature,
// salinity, the cooling of the layer from the surface down to it that
// convection needs to reach it and its heat, the salinisation by ice
// formation that cooling to the freezing point leaves wanting, the ice and
// its heat, and the total heat; then the convection depth, the freezing
// index and the freezing temperature there. The paired grids get three
// grid files instead of a table.
class WinterConvectionProcessor final : public TableProcessor {
 public:
  WinterConvectionProcessor(const ProcessingOptions& options, LineOutput* table, GridFiles* grids,
                            std::string inputName);

  ProcessResult process(const StationSession& session, StationTable& table) override;

 private:
  ProcessResult writeResults(const StationSession& session, const StationTable& table, int levelCount,
                             const ConvectionSummary& summary);

  std::array<std::string, 3> summaryLabels_;           // in the locale's encoding
  seawater::SalinityFromDensity salinityFromDensity_;  // its start carried from level to level
};

// The mean of a profile over the layer from the surface down to each
// level, by the trapezoidal rule over depth; the layer above the first
// level has the first level's value. The depths must increase, the first
// one not above the surface.
// depths: m, count values
// values: any unit, count values
// means: out, count values in the unit of the values
void layerMeanProfile(const float depths[], const float values[], int count, float means[]);

// Columns 5-13 of levels 1..levelCount from columns 2-4 (depth,
// temperature, salinity), and the summary. The depths must increase.
ConvectionSummary computeWinterConvection(StationTable& table, int levelCount,
                                          seawater::SalinityFromDensity& salinityFromDensity);

}  // namespace ondrava::stations
