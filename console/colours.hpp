#pragma once

#include <cstdint>

namespace ondrava::console {

// The colours of one cell as the terminal should draw them.
struct CellColours {
  int foreground = 7;  // 0-15
  int background = 0;  // 0-15
  bool blinking = false;
};

// The attribute byte of a cell: background x 16 + foreground, 128 added for
// blinking text (text colour 16-31).
constexpr std::uint8_t makeAttribute(int background, int textColour) {
  return static_cast<std::uint8_t>((background * 16 + (textColour & 15) + (textColour & 16 ? 128 : 0)) & 0xFF);
}

// Bit 7 means either blinking or a light background, and the byte cannot
// say which. The program draws on the light backgrounds 10 and 15 and
// blinks only over dark ones, so those two stay light and every other
// value with bit 7 set is its dark background, blinking.
constexpr CellColours decodeAttribute(std::uint8_t attribute) {
  const int background = attribute >> 4;
  const int foreground = attribute & 15;
  if (background < 8 || background == 10 || background == 15) return {foreground, background, false};
  return {foreground, background - 8, true};
}

}  // namespace ondrava::console
