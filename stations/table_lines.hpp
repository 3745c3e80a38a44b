#pragma once

#include <span>
#include <string>
#include <string_view>

#include "stations/station_processor.hpp"
#include "text/compiled_line_format.hpp"
#include "text/format_list.hpp"

namespace ondrava::stations {

// One kind of table: its station and level lines as fixed-width formats,
// the names of the level values, with their units, as CSV columns, and
// per column the value that marks it not computed in the fixed table (NaN
// where the column has none; a short list leaves the rest without).
struct TableShape {
  text::FormatList stationLine;
  text::FormatList levelLine;
  std::span<const std::string_view> columns;
  std::span<const float> notComputedMarks = {};
};

// Where a processor's lines go, as values: the writer gives them their form.
class TableLines {
 public:
  virtual ~TableLines() = default;
  // The station's line: `values` as its fixed-width format takes them.
  virtual bool station(const StationHeader& header, std::span<const double> values) = 0;
  // One level, in the table's units (unscaled).
  virtual bool level(std::span<const double> values) = 0;
  // A line of text after the levels, such as a summary of the station,
  // in the locale's encoding.
  virtual bool text(std::string_view line) = 0;
};

// Where a processor's results go: the table of the table layouts, or for
// the paired grids the grid files named after inputName (file II, code
// page 866).
struct TableOutputs {
  TableLines* table = nullptr;
  GridFiles* grids = nullptr;
  std::string inputName;
};

// The fixed-width table the interactive run writes.
class FixedWidthLines final : public TableLines {
 public:
  FixedWidthLines(const TableShape& shape, LineOutput& output)
      : stationLine_(shape.stationLine), levelLine_(shape.levelLine), output_(output) {}

  bool station(const StationHeader& header, std::span<const double> values) override;
  bool level(std::span<const double> values) override;
  bool text(std::string_view line) override { return output_.writeLine(line); }

 private:
  text::CompiledLineFormat stationLine_;
  text::CompiledLineFormat levelLine_;
  LineOutput& output_;
  std::string line_;
};

// CSV (RFC 4180, records ending in CR LF): a header row of column names,
// then a row per level with the station's number, latitude and longitude
// (decimal degrees) in front; values in their shortest form, values not
// computed as empty fields.
class CsvLines final : public TableLines {
 public:
  CsvLines(const TableShape& shape, LineOutput& output);

  bool station(const StationHeader& header, std::span<const double> values) override;
  bool level(std::span<const double> values) override;
  // Rows hold levels only: a line of text has no place among them.
  bool text(std::string_view) override { return ok_; }

 private:
  LineOutput& output_;
  std::span<const float> notComputedMarks_;
  bool ok_;
  std::string stationFields_;  // the first three fields of every row
  std::string line_;
};

// The station's line (number, latitude, longitude, level count), then a
// line for each of its levels 1..levelCount of these table columns. False
// when a write failed.
bool writeStationTable(TableLines& lines, const StationHeader& header, const StationTable& table, int levelCount,
                       std::span<const int> columns);

// Degrees.minutes (60.30 is 60°30') as decimal degrees (60.5).
double decimalDegrees(double degreesMinutes);

}  // namespace ondrava::stations
