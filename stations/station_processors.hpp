#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stations/station_processor.hpp"
#include "stations/table_lines.hpp"

namespace ondrava::stations {

// The lines of the table a mode writes.
const TableShape& tableShape(RunMode mode);

// The grid files a mode of the paired grids appends to, named after file
// II (code page 866).
std::vector<std::string> gridFileNames(RunMode mode, std::string_view inputName);

// Whether the stations of a mode come out the same computed apart: the
// winter convection starts each salinity inversion from the last answer,
// the previous station's included, so its stations are computed in order.
bool computedApart(RunMode mode);

// The processor of a mode, writing to these outputs.
std::unique_ptr<StationProcessor> makeStationProcessor(RunMode mode, const ProcessingOptions& options,
                                                       TableOutputs outputs);

}  // namespace ondrava::stations
