#pragma once

#include "stations/table_processor.hpp"

namespace ondrava::stations {

// Table I: for every level pressure, depth, temperature, salinity,
// potential temperature, potential and in-situ density anomalies,
// conventional specific volume, specific volume anomaly, sound speed and
// heat capacity. The paired grids get seven grid files instead of a table.
class TableOneProcessor final : public TableProcessor {
 public:
  using TableProcessor::TableProcessor;

  ProcessResult process(const StationSession& session, StationTable& table) override;
};

// Columns 5-11 of level k from columns 1-4.
void computeTableOneLevel(const ProcessingOptions& options, StationTable& table, int level);

}  // namespace ondrava::stations
