// Argo files of any bytes, opened from memory and read profile by
// profile: never a fault, never a cell outside the table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/argo_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ondrava::stations;
  ondrava::formats::ArgoOpening opening =
      ondrava::formats::openArgoReader(std::string(reinterpret_cast<const char*>(data), size), size % 2 == 1);
  if (!opening.reader) return 0;
  StationSession session;
  StationTable table(8);
  for (int profile = 0; profile < 64; ++profile) {
    const ReadResult read = opening.reader->read(session, table);
    if (read.outcome == ReadOutcome::failure || read.outcome == ReadOutcome::endOfFile) break;
  }
  return 0;
}
