#include "stations/table_lines.hpp"

#include <array>
#include <cmath>

#include "text/number_format.hpp"

namespace ondrava::stations {
namespace {

// RFC 4180 ends records with CR LF; the line output adds the LF.
constexpr char kRecordEnd = '\r';

}  // namespace

bool FixedWidthLines::station(const StationHeader&, std::span<const double> values) {
  line_.clear();
  stationLine_.append(line_, values);
  return output_.writeLine(line_);
}

bool FixedWidthLines::level(std::span<const double> values) {
  line_.clear();
  levelLine_.append(line_, values);
  return output_.writeLine(line_);
}

CsvLines::CsvLines(const TableShape& shape, LineOutput& output)
    : output_(output), notComputedMarks_(shape.notComputedMarks) {
  // The names are the program's own: no quoting is needed.
  line_ = "station,latitude_deg,longitude_deg";
  for (const std::string_view column : shape.columns) {
    line_ += ',';
    line_ += column;
  }
  line_ += kRecordEnd;
  ok_ = output_.writeLine(line_);
}

bool CsvLines::station(const StationHeader& header, std::span<const double>) {
  stationFields_ = std::to_string(header.number) + ',';
  text::appendShortest(stationFields_, static_cast<float>(decimalDegrees(header.latitude)));
  stationFields_ += ',';
  text::appendShortest(stationFields_, static_cast<float>(decimalDegrees(header.longitude)));
  return ok_;
}

bool CsvLines::level(std::span<const double> values) {
  line_ = stationFields_;
  for (std::size_t i = 0; i < values.size(); ++i) {
    line_ += ',';
    const auto value = static_cast<float>(values[i]);
    const bool marked = i < notComputedMarks_.size() && value == notComputedMarks_[i];
    if (!std::isnan(value) && !marked) text::appendShortest(line_, value);
  }
  line_ += kRecordEnd;
  ok_ = output_.writeLine(line_) && ok_;
  return ok_;
}

bool writeStationTable(TableLines& lines, const StationHeader& header, const StationTable& table, int levelCount,
                       std::span<const int> columns) {
  std::array<double, kColumnCount> values = {static_cast<double>(header.number), header.latitude, header.longitude,
                                             static_cast<double>(header.levelCount)};
  if (!lines.station(header, std::span(values).first(4))) return false;
  const auto levelValues = std::span(values).first(columns.size());
  for (int k = 1; k <= levelCount; ++k) {
    for (std::size_t i = 0; i < columns.size(); ++i) levelValues[i] = table.at(columns[i], k);
    if (!lines.level(levelValues)) return false;
  }
  return true;
}

double decimalDegrees(double degreesMinutes) {
  const double degrees = std::trunc(degreesMinutes);
  return degrees + (degreesMinutes - degrees) * 100.0 / 60.0;
}

}  // namespace ondrava::stations
