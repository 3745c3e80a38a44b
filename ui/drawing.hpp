#pragma once

#include <span>
#include <string_view>

#include "text/fixed_text.hpp"
#include "ui/screen.hpp"

namespace ondrava::ui {

using MenuItem = text::FixedText<25>;

// A menu text checked when the program is built: one that does not fit an
// item does not compile.
consteval MenuItem menuText(std::string_view utf8) {
  std::size_t characters = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++characters) text::decodeUtf8(utf8, pos);
  if (characters > MenuItem::capacity()) throw "a menu text is longer than its item";
  return MenuItem::fromUtf8(utf8);
}

// Colours of the window, its text area as the current window, cursor on
// its first cell. Nothing is drawn.
void selectWindow(Screen& screen, const Window& window);

// selectWindow, then blanks the text area in the window's colours.
void clearWindow(Screen& screen, const Window& window);

// The double-line frame one cell outside the text area, in the window's
// colours, and the title (code page 866) centred on its top line. Leaves
// the whole screen as the current window.
void drawFrame(Screen& screen, const Window& window, std::string_view title);

// Writes the item without its trailing blanks at (row, column) of the
// current window in the given colours; the current colours stay.
void writeAt(Screen& screen, int row, int column, int background, int foreground, const MenuItem& text);

// selectWindow, then item k at row k for as many items as there are rows.
void showList(Screen& screen, const Window& window, std::span<const MenuItem> items, int count);

// Scrolls the first lineCount message lines into the bottom of the window
// after an optional separator of five double lines, and blanks them.
void showMessages(Screen& screen, const Window& window, int lineCount, bool beepFirst, bool separator);

// The same for lines made apart from the buffer: they pass through it.
void showMessages(Screen& screen, const Window& window, const ResultLines& lines, bool beepFirst, bool separator);

// The console bell.
void beep(Screen& screen);

}  // namespace ondrava::ui
