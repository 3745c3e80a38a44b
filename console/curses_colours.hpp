#pragma once

#include <cstdint>

namespace ondrava::console {

// What the real terminal can show.
enum class ColourDepth { kMonochrome, kEight, kSixteen };

// How one cell is drawn: curses colour numbers (ANSI order) and the video
// attributes that stand in for what the terminal lacks.
struct CellStyle {
  int foreground = 7;
  int background = 0;
  bool bold = false;
  bool reverse = false;
  bool blink = false;
  bool operator==(const CellStyle&) const = default;
};

// The display numbers colours in CGA order (1 blue, 4 red), curses in ANSI
// order (1 red, 4 blue): bits 0 and 2 change places, the light bit stays.
constexpr int cgaToCurses(int colour) { return (colour & 0b1010) | ((colour & 1) << 2) | ((colour & 4) >> 2); }

// The style of an attribute byte. Eight-colour terminals show light text in
// bold and the dark half of a light background; monochrome ones reverse
// light backgrounds. Blinking shows as bold where the terminal cannot blink.
CellStyle cellStyle(std::uint8_t attribute, ColourDepth depth, bool canBlink);

// Colour pairs numbered foreground x colours + background, except that
// white on black takes pair 0 (the one curses cannot redefine) and black
// on black its number.
constexpr int colourPair(int foreground, int background, int colours) {
  const int index = foreground * colours + background;
  const int whiteOnBlack = 7 * colours;
  if (index == whiteOnBlack) return 0;
  if (index == 0) return whiteOnBlack;
  return index;
}

}  // namespace ondrava::console
