#pragma once

#include <memory>

#include "stations/station_processor.hpp"
#include "stations/table_lines.hpp"

namespace ondrava::stations {

// The lines of the table a mode writes.
const TableShape& tableShape(RunMode mode);

// The processor of a mode, writing to these outputs.
std::unique_ptr<StationProcessor> makeStationProcessor(RunMode mode, const ProcessingOptions& options,
                                                       TableOutputs outputs);

}  // namespace ondrava::stations
