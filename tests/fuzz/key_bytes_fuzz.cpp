// What a terminal may send: any bytes and key codes, decoded key by key,
// and the same stream arriving in pieces of any size (the rest of a
// sequence not yet here) gives the same keys as when it came at once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "console/curses_keys.hpp"

namespace {

using ondrava::console::decodeInput;
using ondrava::console::KeyPress;

// The terminal's loop: decode what is there; a unit that only begins a
// sequence waits for the next piece; at the end nothing more will come.
std::vector<std::optional<KeyPress>> keysOf(std::span<const int> units, std::span<const std::size_t> pieces) {
  std::vector<std::optional<KeyPress>> keys;
  std::vector<int> buffer;
  std::size_t next = 0;
  for (std::size_t piece = 0; piece <= pieces.size(); ++piece) {
    const std::size_t end = piece < pieces.size() ? std::min(units.size(), next + pieces[piece]) : units.size();
    buffer.insert(buffer.end(), units.begin() + static_cast<std::ptrdiff_t>(next),
                  units.begin() + static_cast<std::ptrdiff_t>(end));
    next = end;
    const bool complete = piece == pieces.size();
    while (!buffer.empty()) {
      const auto decoded = decodeInput(buffer, complete);
      if (decoded.consumed == 0) {
        if (complete) std::abort();  // a complete input always decodes
        break;
      }
      if (decoded.consumed > buffer.size()) std::abort();
      keys.push_back(decoded.key);
      buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(decoded.consumed));
    }
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte sets the sizes of the pieces; bytes above 0xF8 stand for
  // the curses key codes from KEY_MIN on.
  std::vector<int> units;
  for (std::size_t i = 1; i < size; ++i) units.push_back(data[i] < 0xF8 ? data[i] : 0401 + (data[i] - 0xF8) * 37);
  std::vector<std::size_t> pieces;
  for (std::size_t at = 0, i = 0; at < units.size(); ++i) {
    const std::size_t piece = 1 + (data[0] >> (i % 4 * 2) & 3);
    pieces.push_back(piece);
    at += piece;
  }
  if (keysOf(units, {}) != keysOf(units, pieces)) std::abort();
  return 0;
}
