// Exchange CTD files and zips of them of any bytes, read cast by cast:
// never a fault, never a cell outside the table.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "formats/exchange_reader.hpp"
#include "tests/fuzz/read_stations.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ondrava::stations;
  const std::optional<TemperatureScale> chosen =
      size % 2 == 1 ? std::optional<TemperatureScale>(TemperatureScale::ipts68) : std::nullopt;
  ondrava::formats::ExchangeOpening opening =
      ondrava::formats::openExchangeReader(std::string(reinterpret_cast<const char*>(data), size), chosen);
  if (!opening.reader) return 0;
  ondrava::fuzz::readStations(*opening.reader, 64);
  return 0;
}
