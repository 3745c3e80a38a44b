#pragma once

// Casts of any bytes, opened by a cast reader and processed into table I,
// as the fuzz targets of the cast readers run them.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "formats/cast_reader.hpp"
#include "stations/station_processors.hpp"

namespace ondrava::fuzz {

template <typename Open>
void fuzzCast(const std::uint8_t* data, std::size_t size, int mostStations, Open open) {
  using namespace stations;
  std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
  // A position where the file has none, and markers of the user's.
  formats::CastOptions cast;
  cast.latitude = 60.5;
  cast.longitude = -5.25;
  cast.missing = {"-999", "NA"};
  formats::CastOpening opening = open(input, cast);
  if (!opening.reader) return;
  struct Discard final : LineOutput {
    bool writeLine(std::string_view) override { return true; }
  };
  StationSession session;
  StationTable table(8);  // small, so that long casts meet its end
  Discard output;
  CsvLines lines(tableShape(RunMode::tableI), output, {TemperatureScale::its90, true, true});
  ProcessingOptions options;
  options.depthOrPressure = opening.given;
  const auto processor = makeStationProcessor(RunMode::tableI, options, {&lines, nullptr, ""});
  for (int station = 0; station < mostStations; ++station) {
    const ReadResult read = opening.reader->read(session, table);
    if (read.outcome == ReadOutcome::failure || read.outcome == ReadOutcome::endOfFile) break;
    if (read.outcome == ReadOutcome::station) processor->process(session, table);
    if (opening.reader->atEnd()) break;
  }
}

}  // namespace ondrava::fuzz
