/*
 * Draws windows, frames, lists and messages through the screen's console, whose selected window,
 * colours and cursor are state shared by these functions. selectWindow sets the colours and the
 * window, and rows and columns then count from 1 inside it. Most functions leave their selection
 * in force, so code that writes next must select its own window first.
 */
#include "ui/drawing.hpp"

#include <algorithm>
#include <string>

namespace ondrava::ui {
namespace {

constexpr char kTopLeft = '\xC9';
constexpr char kHorizontal = '\xCD';
constexpr char kTopRight = '\xBB';
constexpr char kVertical = '\xBA';
constexpr char kBottomLeft = '\xC8';
constexpr char kBottomRight = '\xBC';

void writeCell(console::Console& console, int row, int column, std::string_view text) {
  console.setCursor(row, column);
  console.write(text);
}

}  // namespace

void selectWindow(Screen& screen, const Window& window) {
  auto& console = screen.console;
  console.setBackground(window.background);
  console.setTextColour(window.foreground);
  console.setWindow(window.top, window.left, window.bottom, window.right);
}

void clearWindow(Screen& screen, const Window& window) {
  selectWindow(screen, window);
  screen.console.clearWindow();
}

void drawFrame(Screen& screen, const Window& window, std::string_view title) {
  auto& console = screen.console;
  console.setBackground(window.background);
  console.setTextColour(window.foreground);
  // The frame lies one cell outside the window, so the whole screen is selected to reach it, and
  // stays selected on return.
  console.setWindow(1, 1, console::VideoMemory::kRows, console::VideoMemory::kColumns);
  // A negative width would turn into a huge unsigned length.
  const std::string line(std::max(0, window.width()), kHorizontal);
  writeCell(console, window.top - 1, window.left - 1, std::string(1, kTopLeft) + line + kTopRight);
  for (int r = window.top; r <= window.bottom; ++r) {
    writeCell(console, r, window.left - 1, std::string(1, kVertical));
    writeCell(console, r, window.right + 1, std::string(1, kVertical));
  }
  writeCell(console, window.bottom + 1, window.left - 1, std::string(1, kBottomLeft) + line + kBottomRight);
  const std::size_t n = text::withoutTrailingBlanks(title).size();
  if (n == 0) return;
  // Centred with the odd column on the right: left 10, right 29 and n = 5 give 10 + 14 / 2 = 17,
  // with 7 columns before the title and 8 after.
  const int column = window.left + (window.right - window.left - static_cast<int>(n)) / 2;
  writeCell(console, window.top - 1, column, title);
}

// Row and column count in whichever window is selected; the colours are put back afterwards, the
// cursor is not.
void writeAt(Screen& screen, int row, int column, int background, int foreground, const MenuItem& text) {
  auto& console = screen.console;
  const int savedText = console.textColour();
  const int savedBackground = console.background();
  console.setCursor(row, column);
  console.setBackground(background);
  console.setTextColour(foreground);
  console.write(text.trimmed());
  console.setTextColour(savedText);
  console.setBackground(savedBackground);
}

void showList(Screen& screen, const Window& window, std::span<const MenuItem> items, int count) {
  selectWindow(screen, window);
  // With count 12, height 10 and 8 items, 8 rows are written; rows below them keep what they
  // showed.
  const int rows = std::min({count, window.height(), static_cast<int>(items.size())});
  for (int k = 1; k <= rows; ++k) writeCell(screen.console, k, 1, items[k - 1].full());
}

void showMessages(Screen& screen, const Window& window, int lineCount, bool beepFirst, bool separator) {
  auto& console = screen.console;
  selectWindow(screen, window);
  const int height = window.height();
  if (separator) {
    console.scroll(1);
    writeCell(console, height, 1, std::string(5, kHorizontal));
  }
  if (beepFirst) beep(screen);
  const int count = std::min(lineCount, MessageLines::kCount);
  for (int i = 1; i <= count; ++i) {
    // Scrolling first frees the bottom row, where each message is written in turn, so the last one
    // ends lowest.
    console.scroll(1);
    auto& line = screen.messageLines.line(i);
    writeCell(console, height, 1, line.trimmed());
    // Emptied once shown, so the next call does not repeat it.
    line.clear();
  }
}

// Copies the lines over the screen's own message lines, which the other overload then shows and
// clears.
void showMessages(Screen& screen, const Window& window, const ResultLines& lines, bool beepFirst, bool separator) {
  for (int i = 1; i <= lines.count(); ++i) screen.messageLines.set(i, lines.line(i).full());
  showMessages(screen, window, lines.count(), beepFirst, separator);
}

void beep(Screen& screen) { screen.terminal.bell(); }

}  // namespace ondrava::ui
