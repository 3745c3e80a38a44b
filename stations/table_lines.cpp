/*
 * Turns stations into table text, as fixed-width lines or as CSV, and converts positions between
 * degrees.minutes and decimal degrees. writeStationTable drives both forms and keeps the order
 * they need: source, station, then levels. The fixed-width form writes a line for the station and
 * for each level, while the CSV form stores source and station as ready-made fields and repeats
 * them in each level's record. A false from any of these calls stops the station's table.
 */
#include "stations/table_lines.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "text/number_format.hpp"
#include "text/number_parse.hpp"

namespace ondrava::stations {
namespace {

// RFC 4180 ends records with CR LF; the line output adds the LF.
constexpr char kRecordEnd = '\r';

// "temperature_C" as "temperature_ITS90_C".
std::string withScale(std::string_view name, TemperatureScale scale) {
  // The last underscore is taken as the start of the unit, so earlier ones stay part of the name.
  // A name without one gets the scale at its end.
  const std::size_t unit = name.rfind('_');
  if (unit == std::string_view::npos) return std::string(name) + '_' + scaleName(scale);
  return std::string(name.substr(0, unit)) + '_' + scaleName(scale) + std::string(name.substr(unit));
}

// An RFC 4180 field, quoted when it holds a comma, a quote or a line end.
void appendCsvField(std::string& line, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    line += field;
    return;
  }
  line += '"';
  for (const char c : field) {
    // A quote inside the field is doubled, so a"b is written as "a""b".
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

}  // namespace

FixedWidthLines::FixedWidthLines(const TableShape& shape, LineOutput& output, const TableNotes& notes)
    : stationLine_(shape.stationLine, text::ZeroSign::dropped),
      levelLine_(shape.levelLine, text::ZeroSign::dropped),
      output_(output),
      columns_(shape.columns),
      notes_(notes),
      csvOnlyColumns_(std::ranges::any_of(columns_, [](const TableColumn& c) { return c.field.empty(); })) {
  // A constructor cannot return the result of this write, so ok_ keeps it and the later calls
  // return false if it failed.
  if (notes.scaleNamed) {
    ok_ = output_.writeLine(notes.scale == TemperatureScale::its90
                                ? "# temperatures ITS-90 (the formulas took T68 = 1.00024 T90)"
                                : "# temperatures IPTS-68");
  }
}

bool FixedWidthLines::station(const StationHeader&, std::span<const double> values) {
  line_.clear();
  stationLine_.append(line_, values);
  return output_.writeLine(line_) && ok_;
}

bool FixedWidthLines::level(std::span<const double> levelValues) {
  // The scale comes before the filter below, because onInputScale matches values to columns by
  // index and dropping values first would shift them.
  std::span<const double> values = onInputScale(levelValues, columns_, notes_, values_);
  if (csvOnlyColumns_) {
    fields_.clear();
    for (std::size_t i = 0; i < values.size(); ++i) {
      // With three columns of which the second has an empty field, values 1 and 3 go to the line.
      // Values beyond the known columns are kept.
      if (i >= columns_.size() || !columns_[i].field.empty()) fields_.push_back(values[i]);
    }
    values = fields_;
  }
  line_.clear();
  levelLine_.append(line_, values);
  return output_.writeLine(line_) && ok_;
}

// The identity is in the Argo reader's note.
bool FixedWidthLines::source(std::string_view note, const ProfileIdentity&) {
  if (!notes_.sources || note.empty()) return ok_;
  line_ = "# ";
  line_ += note;
  return output_.writeLine(line_) && ok_;
}

CsvLines::CsvLines(const TableShape& shape, LineOutput& output, const TableNotes& notes)
    : output_(output), columns_(shape.columns), notes_(notes) {
  // The names are the program's own: no quoting is needed.
  line_ = "station,latitude_deg,longitude_deg";
  // The order of the names has to match the records: station fields, identity, the table's
  // columns, then the source.
  if (notes.identity) line_ += ",platform,time_utc";
  for (const TableColumn& column : columns_) {
    line_ += ',';
    const bool temperature = column.temperature != TemperatureKind::none;
    line_ += notes.scaleNamed && temperature ? withScale(column.name, notes.scale) : std::string(column.name);
  }
  if (notes.sources) line_ += ",source";
  line_ += kRecordEnd;
  ok_ = output_.writeLine(line_);
}

bool CsvLines::station(const StationHeader& header, std::span<const double>) {
  // Nothing is written yet: these fields become the start of each level's record. The identity is
  // added from what source() stored, so source() has to be called first.
  stationFields_ = std::to_string(header.number) + ',';
  text::appendShortest(stationFields_, decimalPosition(header.latitude), text::ZeroSign::dropped);
  stationFields_ += ',';
  text::appendShortest(stationFields_, decimalPosition(header.longitude), text::ZeroSign::dropped);
  stationFields_ += identityFields_;
  return ok_;
}

bool CsvLines::source(std::string_view note, const ProfileIdentity& identity) {
  if (notes_.identity) {
    identityFields_ = ',';
    appendCsvField(identityFields_, identity.platform);
    identityFields_ += ',';
    appendCsvField(identityFields_, identity.timeUtc);
  }
  if (!notes_.sources) return ok_;
  sourceField_ = ',';
  appendCsvField(sourceField_, note);
  return ok_;
}

bool CsvLines::level(std::span<const double> levelValues) {
  const std::span<const double> values = onInputScale(levelValues, columns_, notes_, values_);
  line_ = stationFields_;
  for (std::size_t i = 0; i < values.size(); ++i) {
    line_ += ',';
    const auto value = static_cast<float>(values[i]);
    // NaN and the column's notComputed value leave the field empty between its commas, so the
    // columns after it keep their places. The comparison is made in single precision.
    const bool marked = i < columns_.size() && value == columns_[i].notComputed;
    if (!std::isnan(value) && !marked) text::appendShortest(line_, value, text::ZeroSign::dropped);
  }
  if (notes_.sources) line_ += sourceField_;
  line_ += kRecordEnd;
  // The write comes first in the expression, so it is tried even after an earlier failure, while
  // ok_ stays false once it is false.
  ok_ = output_.writeLine(line_) && ok_;
  return ok_;
}

float decimalPosition(float degreesMinutes) {
  // The minutes as they were written (75.3 is 75°30'), not as the float
  // holds them (75.3000031), whose error would show in the fifth decimal.
  std::string written;
  text::appendShortest(written, degreesMinutes);
  const double asWritten = text::parseNumber(written).value_or(degreesMinutes);
  // For 75.3 the text gives 75.3 as a double and the result is 75.5; 10.1 gives 10.16667 after
  // rounding to five decimals.
  return static_cast<float>(std::round(decimalDegrees(asWritten) * 1e5) / 1e5);
}

std::span<const double> onInputScale(std::span<const double> values, std::span<const TableColumn> columns,
                                     const TableNotes& notes, std::vector<double>& buffer) {
  // On this scale the caller's own values come back and the buffer is untouched. Otherwise the
  // result is a view into the buffer, good until its next use, in which only columns marked as
  // computed are converted.
  if (notes.scale == TemperatureScale::ipts68) return values;
  buffer.assign(values.begin(), values.end());
  for (std::size_t i = 0; i < buffer.size() && i < columns.size(); ++i) {
    if (columns[i].temperature == TemperatureKind::computed) buffer[i] = its90FromIpts68(static_cast<float>(buffer[i]));
  }
  return buffer;
}

std::string leftOutLevels(std::size_t leftOut, std::size_t levels, std::string_view why) {
  return "left out " + std::to_string(leftOut) + " of " + std::to_string(levels) + " levels with " + std::string(why);
}

bool writeStationTable(TableLines& lines, const StationSession& session, const StationTable& table, int levelCount,
                       std::span<const TableColumn> columns) {
  const StationHeader& header = session.header;
  // The array serves twice: its first four values make the station line, then the levels overwrite
  // it from the start. The station therefore has to be written before the loop, and columns must
  // not outnumber kColumnCount.
  std::array<double, kColumnCount> values = {static_cast<double>(header.number), header.latitude, header.longitude,
                                             static_cast<double>(header.levelCount)};
  if (!lines.source(session.source, session.identity) || !lines.station(header, std::span(values).first(4)))
    return false;
  const auto levelValues = std::span(values).first(columns.size());
  // Levels count from 1. The number written is levelCount, which may differ from the header's
  // count shown in the station line.
  for (int k = 1; k <= levelCount; ++k) {
    for (std::size_t i = 0; i < columns.size(); ++i) levelValues[i] = table.at(columns[i].column, k);
    if (!lines.level(levelValues)) return false;
  }
  return true;
}

StationLineFit stationLineFit(const TableShape& shape, const StationHeader& header) {
  std::vector<int> widths;
  for (const text::EditDescriptor& field : shape.stationLine.descriptors()) {
    if (field.edit == text::Edit::integer) widths.push_back(field.width);
  }
  // A number too wide for its field is formatted as asterisks, as in Fortran: 12345 in width 4
  // gives ****, which does not fit.
  const auto fits = [](int value, int width) { return text::formatI(value, width).find('*') == std::string::npos; };
  if (widths.empty()) return {};
  // The first integer field is taken as the station's number and the last as its level count; with
  // a single integer field both are tested against the same width.
  return {fits(header.number, widths.front()), fits(header.levelCount, widths.back())};
}

double decimalDegrees(double degreesMinutes) {
  const double degrees = std::trunc(degreesMinutes);
  // Truncating towards zero leaves the fraction with the sign of the degrees: -45.30 gives -45 -
  // 0.30 * 100 / 60 = -45.5.
  return degrees + (degreesMinutes - degrees) * 100.0 / 60.0;
}

double degreesMinutesOf(double decimalDegrees) {
  const double degrees = std::trunc(decimalDegrees);
  // The inverse of decimalDegrees: 75.5 gives 75 + 0.5 * 60 / 100 = 75.30.
  return degrees + (decimalDegrees - degrees) * 60.0 / 100.0;
}

}  // namespace ondrava::stations
