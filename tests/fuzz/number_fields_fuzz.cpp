// Typed numbers and station-file fields: any bytes, never a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/number_parse.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view field(reinterpret_cast<const char*>(data), size);
  (void)ondrava::text::parseNumber(field);
  for (int decimals = 0; decimals <= 4; ++decimals) (void)ondrava::text::readFixedField(field, decimals);
  return 0;
}
