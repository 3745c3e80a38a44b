#pragma once

#include <string>

#include "stations/station_processor.hpp"

namespace ondrava::stations {

// Table I: for every level pressure, depth, temperature, salinity,
// potential temperature, potential and in-situ density anomalies,
// conventional specific volume, specific volume anomaly, sound speed and
// heat capacity. The paired grids get seven grid files instead of a table.
class TableOneProcessor final : public StationProcessor {
 public:
  // table: the output of the table layouts; grids and inputName (the name
  // of file II, code page 866): the grid files of the paired grids.
  TableOneProcessor(const ProcessingOptions& options, LineOutput* table, GridFiles* grids, std::string inputName);

  ProcessResult process(const StationSession& session, StationTable& table) override;

 private:
  ProcessingOptions options_;
  LineOutput* output_;
  GridFiles* grids_;
  std::string inputName_;
  std::string line_;  // reused for every line, so a run allocates once
};

// Columns 5-11 of level k from columns 1-4.
void computeTableOneLevel(const ProcessingOptions& options, StationTable& table, int level);

}  // namespace ondrava::stations
