#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stations/station_processor.hpp"
#include "stations/temperature_scale.hpp"
#include "text/compiled_line_format.hpp"
#include "text/format_list.hpp"

namespace ondrava::stations {

// One kind of table: its station and level lines as fixed-width formats,
// the names of the level values, with their units, as CSV columns, and
// per column the value that marks it not computed in the fixed table (NaN
// where the column has none; a short list leaves the rest without), and
// which columns (0-based) hold temperatures.
struct TableShape {
  text::FormatList stationLine;
  text::FormatList levelLine;
  std::span<const std::string_view> columns;
  std::span<const float> notComputedMarks = {};
  std::span<const int> temperatureColumns = {};
};

// What a table says of its input beyond the values. The temperatures are
// written on the input's scale (the station holds IPTS-68); a scale that
// is named is said in the table, and sources are the stations' notes of
// what of the file they were read from. Tables of the station layouts
// name neither and stay as they always were.
struct TableNotes {
  TemperatureScale scale = TemperatureScale::ipts68;
  bool scaleNamed = false;
  bool sources = false;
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
  // Before the station's line: what its levels were read from (ASCII).
  virtual bool source(std::string_view note) = 0;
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
  // Notes go in lines of their own that begin with "#".
  FixedWidthLines(const TableShape& shape, LineOutput& output, const TableNotes& notes = {});

  bool station(const StationHeader& header, std::span<const double> values) override;
  bool level(std::span<const double> values) override;
  bool text(std::string_view line) override { return output_.writeLine(line) && ok_; }
  bool source(std::string_view note) override;

 private:
  text::CompiledLineFormat stationLine_;
  text::CompiledLineFormat levelLine_;
  LineOutput& output_;
  std::span<const int> temperatureColumns_;
  TableNotes notes_;
  bool ok_ = true;
  std::string line_;
  std::vector<double> values_;
};

// CSV (RFC 4180, records ending in CR LF): a header row of column names,
// then a row per level with the station's number, latitude and longitude
// (decimal degrees) in front; values in their shortest form, values not
// computed as empty fields. A named scale is part of the names of the
// temperature columns (temperature_ITS90_C); sources make a last column.
class CsvLines final : public TableLines {
 public:
  CsvLines(const TableShape& shape, LineOutput& output, const TableNotes& notes = {});

  bool station(const StationHeader& header, std::span<const double> values) override;
  bool level(std::span<const double> values) override;
  // Rows hold levels only: a line of text has no place among them.
  bool text(std::string_view) override { return ok_; }
  bool source(std::string_view note) override;

 private:
  LineOutput& output_;
  std::span<const float> notComputedMarks_;
  std::span<const int> temperatureColumns_;
  TableNotes notes_;
  bool ok_;
  std::string stationFields_;  // the first three fields of every row
  std::string sourceField_;    // the last field, with its comma
  std::string line_;
  std::vector<double> values_;
};

// The station's source, its line (number, latitude, longitude, level
// count), then a line for each of its levels 1..levelCount of these table
// columns. False when a write failed.
bool writeStationTable(TableLines& lines, const StationSession& session, const StationTable& table, int levelCount,
                       std::span<const int> columns);

// Degrees.minutes (60.30 is 60°30') as decimal degrees (60.5).
double decimalDegrees(double degreesMinutes);

// Decimal degrees (60.5) as degrees.minutes (60.30).
double degreesMinutesOf(double decimalDegrees);

}  // namespace ondrava::stations
