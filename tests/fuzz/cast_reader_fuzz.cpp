// CSV casts of any bytes, read and processed into table I: never a fault,
// never a cell outside the table.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "formats/cast_reader.hpp"
#include "stations/station_processors.hpp"

namespace {

struct Discard final : ondrava::stations::LineOutput {
  bool writeLine(std::string_view) override { return true; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ondrava::formats;
  using namespace ondrava::stations;
  std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
  // A position where the file has none, and a marker of the user's.
  CastOptions cast;
  cast.latitude = 60.5;
  cast.longitude = -5.25;
  cast.missing = {"-999", "NA"};
  CastOpening opening = openCastReader(input, cast);
  if (!opening.reader) return 0;
  StationSession session;
  StationTable table(8);  // small, so that long casts meet its end
  Discard output;
  CsvLines lines(tableShape(RunMode::tableI), output, {TemperatureScale::its90, true, true});
  ProcessingOptions options;
  options.depthOrPressure = opening.given;
  const auto processor = makeStationProcessor(RunMode::tableI, options, {&lines, nullptr, ""});
  for (int station = 0; station < 64; ++station) {
    const ReadResult read = opening.reader->read(session, table);
    if (read.outcome == ReadOutcome::failure || read.outcome == ReadOutcome::endOfFile) break;
    if (read.outcome == ReadOutcome::station) processor->process(session, table);
    if (opening.reader->atEnd()) break;
  }
  return 0;
}
