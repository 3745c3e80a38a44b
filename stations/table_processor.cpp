/*
 * Writes a station as a header line and then one line per level, taking the caller's columns from
 * the table in the order given. It stops at the first line that fails, and it needs a table
 * output, since output_ is dereferenced unchecked.
 */
#include "stations/table_processor.hpp"

#include <array>

#include "text/format_list.hpp"

namespace ondrava::stations {

TableProcessor::TableProcessor(const ProcessingOptions& options, LineOutput* table, GridFiles* grids,
                               std::string inputName)
    : options_(options), output_(table), grids_(grids), inputName_(std::move(inputName)) {}

bool TableProcessor::writeTable(const StationHeader& header, const text::CompiledLineFormat& format,
                                const StationTable& table, int levelCount, std::span<const int> columns) {
  static const text::CompiledLineFormat headerLine(text::FormatList::parse("(I3, F7.2, F8.2, I3)"));
  // One buffer serves the header and the levels: columns may hold at most kColumnCount entries,
  // and the header must be written before the loop overwrites its four values.
  std::array<double, kColumnCount> values = {double(header.number), header.latitude, header.longitude,
                                             double(header.levelCount)};
  line_.clear();
  headerLine.append(line_, std::span(values).first(4));
  if (!output_->writeLine(line_)) return false;
  const auto levelValues = std::span(values).first(columns.size());
  for (int k = 1; k <= levelCount; ++k) {
    for (std::size_t i = 0; i < columns.size(); ++i) levelValues[i] = table.at(columns[i], k);
    line_.clear();
    format.append(line_, levelValues);
    if (!output_->writeLine(line_)) return false;
  }
  return true;
}

}  // namespace ondrava::stations
