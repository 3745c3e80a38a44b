// Argo files of any bytes, opened from memory and read profile by
// profile: never a fault, never a cell outside the table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/argo_reader.hpp"
#include "tests/fuzz/read_stations.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ondrava::formats::ArgoOpening opening =
      ondrava::formats::openArgoReader(std::string(reinterpret_cast<const char*>(data), size), size % 2 == 1);
  if (!opening.reader) return 0;
  ondrava::fuzz::readStations(*opening.reader, 64);
  return 0;
}
