// What a terminal may send: any bytes and key codes, decoded key by key.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/curses_keys.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<int> units;
  for (std::size_t i = 0; i < size; ++i) {
    // Bytes above 0xF8 stand for the curses key codes from KEY_MIN on.
    units.push_back(data[i] < 0xF8 ? data[i] : 0401 + (data[i] - 0xF8) * 37);
  }
  std::span<const int> rest(units);
  while (!rest.empty()) {
    const auto decoded = ondrava::console::decodeInput(rest, true);
    rest = rest.subspan(decoded.consumed > 0 ? decoded.consumed : 1);
  }
  return 0;
}
