#pragma once

#include <span>
#include <string>

#include "stations/station_processor.hpp"
#include "text/compiled_line_format.hpp"

namespace ondrava::stations {

// What the processors of the tables share: the choices they follow, and
// where their results go, the table of the table layouts or the grid files
// of the paired grids.
class TableProcessor : public StationProcessor {
 public:
  // table: the output of the table layouts; grids and inputName (the name
  // of file II, code page 866): the grid files of the paired grids.
  TableProcessor(const ProcessingOptions& options, LineOutput* table, GridFiles* grids, std::string inputName);

 protected:
  // The station's header line, number, latitude, longitude and level count
  // in (I3, F7.2, F8.2, I3), then a line for each of the levels of these
  // columns in the format. False when a write failed.
  bool writeTable(const StationHeader& header, const text::CompiledLineFormat& format, const StationTable& table,
                  int levelCount, std::span<const int> columns);

  ProcessingOptions options_;
  LineOutput* output_;
  GridFiles* grids_;
  std::string inputName_;
  std::string line_;  // reused for every line, so a run allocates once
};

}  // namespace ondrava::stations
