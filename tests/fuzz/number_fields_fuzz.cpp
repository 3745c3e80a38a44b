// Typed numbers and station-file fields: any bytes, never a fault; and
// where strtod reads the same field whole, the same double, bit for bit.
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "text/number_parse.hpp"

namespace {

// The fields both take in one sense: digits, signs, a point and exponents,
// nothing strtod reads otherwise (blanks, "inf", hexadecimal).
bool plainNumberText(std::string_view field) {
  return !field.empty() && field.find_first_not_of("0123456789+-.eE") == std::string_view::npos;
}

void compareWithStrtod(std::string_view field) {
  if (!plainNumberText(field)) return;
  const std::string text(field);
  char* end = nullptr;
  errno = 0;
  const double expected = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || errno == ERANGE) return;  // not read whole, or beyond a double
  const auto value = ondrava::text::parseNumber(field);
  if (!value) std::abort();  // strtod reads it whole: so must we
  if (std::memcmp(&*value, &expected, sizeof expected) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view field(reinterpret_cast<const char*>(data), size);
  (void)ondrava::text::parseNumber(field);
  for (int decimals = 0; decimals <= 4; ++decimals) (void)ondrava::text::readFixedField(field, decimals);
  compareWithStrtod(field);
  return 0;
}
