#pragma once

#include <array>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stations/station_processor.hpp"
#include "stations/temperature_scale.hpp"
#include "text/compiled_line_format.hpp"
#include "text/format_list.hpp"

namespace ondrava::stations {

// What a column holds of temperature, for the scale a table is written on.
enum class TemperatureKind {
  none,
  asRead,    // on the input's scale, as the file gives it
  computed,  // on IPTS-68, as the formulas give it
};

// No value marks the column not computed.
inline constexpr float kNoMark = std::numeric_limits<float>::quiet_NaN();

// A column of a table as it is written: the station table column it comes
// from, its name with its unit in CSV, its field in the fixed-width level
// line (an F descriptor, after a kP of its own where the column has one:
// "8P F7.2"; none for a column CSV alone has, such as a result of the
// station that the fixed table writes in a line of its own), the value
// that marks it not computed in the fixed table, which CSV leaves empty,
// and what it holds of temperature.
struct TableColumn {
  Column column;
  std::string_view name;
  std::string_view field;
  float notComputed = kNoMark;
  TemperatureKind temperature = TemperatureKind::none;
};

// The fixed-width level line of these columns, a field each of those that
// have one, in order. Where a column has no kP of its own it is written
// unscaled.
constexpr text::FormatList levelLineOf(std::span<const TableColumn> columns) {
  std::array<char, 512> list{};
  std::size_t size = 0;
  const auto append = [&](std::string_view part) {
    for (const char c : part) {
      if (size == list.size()) text::throwFormatListError("", "too many columns");
      list[size++] = c;
    }
  };
  append("(");
  bool scaled = false;
  std::size_t fields = 0;
  for (const TableColumn& column : columns) {
    if (column.field.empty()) continue;
    ++fields;
    if (size > 1) append(",");
    const bool ownScale = column.field.find_first_of("Pp") != std::string_view::npos;
    if (scaled && !ownScale) append("0P,");
    scaled = ownScale;
    append(column.field);
  }
  append(")");
  const std::string_view text(list.data(), size);
  const text::FormatList line = text::FormatList::parse(text);
  if (line.valueCount() != fields) text::throwFormatListError(text, "a column without its one field");
  return line;
}

// One kind of table: its station and level lines as fixed-width formats,
// and its level columns.
struct TableShape {
  text::FormatList stationLine;
  text::FormatList levelLine;  // levelLineOf(columns)
  std::span<const TableColumn> columns;
};

// What a table says of its input beyond the values. The temperatures are
// written on the input's scale (those computed are converted back from
// IPTS-68); a scale that is named is said in the table, and sources are
// the stations' notes of what of the file they were read from. Tables of
// the station layouts name neither and stay as they always were.
struct TableNotes {
  TemperatureScale scale = TemperatureScale::ipts68;
  bool scaleNamed = false;
  bool sources = false;
  bool identity = false;  // the platform and time_utc columns of CSV (Argo)
};

// The part of a station's source that says how many of the levels read
// were left out, and why: "left out 2 of 9 levels with a missing value".
std::string leftOutLevels(std::size_t leftOut, std::size_t levels, std::string_view why);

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
  // Before the station's line: what its levels were read from (ASCII,
  // without commas but those of the file's own names, so that a CSV reader
  // that splits at every comma takes the rows), and which profile it is.
  virtual bool source(std::string_view note, const ProfileIdentity& identity) = 0;
};

// Where a processor's results go: the table of the table layouts, or for
// the paired grids the grid files named after inputName (file II, code
// page 866).
struct TableOutputs {
  TableLines* table = nullptr;
  GridFiles* grids = nullptr;
  std::string inputName;
};

// The fixed-width table the interactive run writes. A value that rounds
// to zero is written without a sign ("0.00", never "-0.00").
class FixedWidthLines final : public TableLines {
 public:
  // Notes go in lines of their own that begin with "#".
  FixedWidthLines(const TableShape& shape, LineOutput& output, const TableNotes& notes = {});

  bool station(const StationHeader& header, std::span<const double> values) override;
  bool level(std::span<const double> values) override;
  bool text(std::string_view line) override { return output_.writeLine(line) && ok_; }
  bool source(std::string_view note, const ProfileIdentity& identity) override;

 private:
  text::CompiledLineFormat stationLine_;
  text::CompiledLineFormat levelLine_;
  LineOutput& output_;
  std::span<const TableColumn> columns_;
  TableNotes notes_;
  bool ok_ = true;
  bool csvOnlyColumns_ = false;
  std::string line_;
  std::vector<double> values_;
  std::vector<double> fields_;  // the values the level line has fields for
};

// CSV (RFC 4180, records ending in CR LF): a header row of column names,
// then a row per level with the station's number, latitude and longitude
// (decimal degrees) in front, then with identity the platform and the
// time; values in their shortest form (a zero as "0", never "-0"), values
// not computed as empty fields. A named scale is part of the names of the
// temperature columns (temperature_ITS90_C); sources make a last column.
class CsvLines final : public TableLines {
 public:
  CsvLines(const TableShape& shape, LineOutput& output, const TableNotes& notes = {});

  bool station(const StationHeader& header, std::span<const double> values) override;
  bool level(std::span<const double> values) override;
  // Rows hold levels only: a line of text has no place among them.
  bool text(std::string_view) override { return ok_; }
  bool source(std::string_view note, const ProfileIdentity& identity) override;

 private:
  LineOutput& output_;
  std::span<const TableColumn> columns_;
  TableNotes notes_;
  bool ok_;
  std::string stationFields_;   // the first fields of every row
  std::string identityFields_;  // the platform and the time, with their commas
  std::string sourceField_;     // the last field, with its comma
  std::string line_;
  std::vector<double> values_;
};

// The station's source, its line (number, latitude, longitude, level
// count), then a line for each of its levels 1..levelCount of these
// columns. False when a write failed.
bool writeStationTable(TableLines& lines, const StationSession& session, const StationTable& table, int levelCount,
                       std::span<const TableColumn> columns);

// Whether a station's number and level count fit the integer fields of a
// fixed-width station line (its first and its last I field); one that does
// not is written as stars.
struct StationLineFit {
  bool number = true;
  bool levelCount = true;
};
StationLineFit stationLineFit(const TableShape& shape, const StationHeader& header);

// A position in decimal degrees to 1e-5 degree (about a metre) from the
// degrees.minutes written as the float's shortest digits: 60.25 read in
// must not come back as 60.250004, nor 75.30 as 75.50001.
float decimalPosition(float degreesMinutes);

// The level's values with its computed temperatures back on the input's
// scale, in `buffer` where any changes.
std::span<const double> onInputScale(std::span<const double> values, std::span<const TableColumn> columns,
                                     const TableNotes& notes, std::vector<double>& buffer);

// Degrees.minutes (60.30 is 60°30') as decimal degrees (60.5).
double decimalDegrees(double degreesMinutes);

// Decimal degrees (60.5) as degrees.minutes (60.30).
double degreesMinutesOf(double decimalDegrees);

}  // namespace ondrava::stations
