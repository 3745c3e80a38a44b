/*
 * Turns a cell's attribute byte into curses colours and video attributes, decoding it first and
 * then fitting it to the terminal's colour depth.
 */
#include "console/curses_colours.hpp"

#include "console/colours.hpp"

namespace ondrava::console {

CellStyle cellStyle(std::uint8_t attribute, ColourDepth depth, bool canBlink) {
  const CellColours colours = decodeAttribute(attribute);
  CellStyle style;
  style.blink = colours.blinking && canBlink;
  style.bold = colours.blinking && !canBlink;
  switch (depth) {
    case ColourDepth::kSixteen:
      style.foreground = cgaToCurses(colours.foreground);
      style.background = cgaToCurses(colours.background);
      break;
    case ColourDepth::kEight:
      style.foreground = cgaToCurses(colours.foreground & 7);
      style.background = cgaToCurses(colours.background & 7);
      // Keeps the bold that stands for blinking. Attribute 0x1C, light red on blue, becomes colour
      // 1 on 4 in bold.
      style.bold = style.bold || colours.foreground >= 8;
      break;
    case ColourDepth::kMonochrome:
      style.reverse = colours.background >= 7;
      // Light text on a reversed cell gets no bold, though blinking text keeps it.
      style.bold = style.bold || (!style.reverse && colours.foreground >= 8);
      break;
  }
  return style;
}

}  // namespace ondrava::console
