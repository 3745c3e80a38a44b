// Station files of any bytes in every layout, read and processed into
// every table: never a fault, never a cell outside the table, and only
// whole lines of the table's widths (or the summary texts of the winter
// convection).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "stations/station_processors.hpp"
#include "stations/station_reader.hpp"
#include "text/compiled_line_format.hpp"

namespace {

// The width of a line of the format list.
std::size_t widthOf(const ondrava::text::FormatList& list) {
  const std::vector<double> zeros(list.valueCount(), 0.0);
  std::string line;
  ondrava::text::CompiledLineFormat(list).append(line, zeros);
  return line.size();
}

struct WholeLines final : ondrava::stations::LineOutput {
  WholeLines(const ondrava::stations::TableShape& shape, bool summaries)
      : stationWidth(widthOf(shape.stationLine)), levelWidth(widthOf(shape.levelLine)), summaries(summaries) {}
  bool writeLine(std::string_view line) override {
    const bool summary = summaries && !line.empty() && static_cast<unsigned char>(line.front()) >= 0x80;
    if (line.size() != stationWidth && line.size() != levelWidth && !summary) std::abort();
    return true;
  }
  std::size_t stationWidth, levelWidth;
  bool summaries;
};

struct DiscardGrids final : ondrava::stations::GridFiles {
  bool appendLine(std::string_view, std::string_view) override { return true; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ondrava::stations;
  if (size == 0) return 0;
  // The first byte chooses the layout and the table; in the paired grids
  // the rest is file I and file II alike.
  const auto layout = static_cast<StationLayout>(1 + data[0] % 4);
  const auto mode = static_cast<RunMode>(2 + data[0] / 4 % 3);
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::istringstream input(text);
  auto reader = makeStationReader(
      layout, input, [&text]() -> std::unique_ptr<std::istream> { return std::make_unique<std::istringstream>(text); });
  StationSession session;
  StationTable table(8);  // small, so that long stations meet its end
  WholeLines output(tableShape(mode), mode == RunMode::winterConvection);
  DiscardGrids grids;
  ProcessingOptions options;
  options.layout = layout;
  FixedWidthLines lines(tableShape(mode), output);
  const auto processor = makeStationProcessor(mode, options, {&lines, &grids, "fuzz"});
  for (int station = 0; station < 64; ++station) {
    const ReadResult read = reader->read(session, table);
    if (read.outcome == ReadOutcome::failure || read.outcome == ReadOutcome::endOfFile) break;
    if (read.outcome == ReadOutcome::station) {
      const ProcessResult processed = processor->process(session, table);
      if (processed != ProcessResult::done && processed != ProcessResult::notProcessable) break;
    }
    if (reader->atEnd()) break;
  }
  return 0;
}
