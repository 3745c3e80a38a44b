// Exchange CTD files and zips of them of any bytes, read cast by cast:
// never a fault, never a cell outside the table.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "formats/exchange_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ondrava::stations;
  const std::optional<TemperatureScale> chosen =
      size % 2 == 1 ? std::optional<TemperatureScale>(TemperatureScale::ipts68) : std::nullopt;
  ondrava::formats::ExchangeOpening opening =
      ondrava::formats::openExchangeReader(std::string(reinterpret_cast<const char*>(data), size), chosen);
  if (!opening.reader) return 0;
  StationSession session;
  StationTable table(8);
  for (int cast = 0; cast < 64; ++cast) {
    const ReadResult read = opening.reader->read(session, table);
    if (read.outcome == ReadOutcome::failure || read.outcome == ReadOutcome::endOfFile) break;
  }
  return 0;
}
