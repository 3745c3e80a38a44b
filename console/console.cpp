/*
 * Keeps a PC text screen in memory, writing a character and an attribute byte for each cell of the
 * active page. The cursor is stored in screen coordinates while callers give positions within the
 * window, so setCursor and writeCell clamp a position and add the window's origin. Clearing and
 * scrolling both blank cells through fill, in the current colours. Window, colours and cursor are
 * shared by all pages: changing the active page only changes where the bytes go.
 */
#include "console/console.hpp"

#include <algorithm>

#include "console/colours.hpp"

namespace ondrava::console {

void Console::setWindow(int top, int left, int bottom, int right) {
  if (top < 1 || left < 1 || bottom > VideoMemory::kRows || right > VideoMemory::kColumns || top > bottom ||
      left > right) {
    return;
  }
  window_ = {top, left, bottom, right};
  // The cursor is moved along because its old screen position may lie outside the new window,
  // where write would not wrap or scroll correctly.
  row_ = top;
  column_ = left;
}

// Takes screen coordinates and does not clip them; its callers pass bounds taken from the window
// or the page.
void Console::fill(int top, int left, int bottom, int right) {
  const std::uint8_t attribute = makeAttribute(background_, textColour_);
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      memory_.character(activePage_, r, c) = ' ';
      memory_.attribute(activePage_, r, c) = attribute;
    }
  }
}

void Console::clearWindow() {
  fill(window_.top, window_.left, window_.bottom, window_.right);
  row_ = window_.top;
  column_ = window_.left;
}

void Console::clearScreen() {
  fill(1, 1, VideoMemory::kRows, VideoMemory::kColumns);
  // The whole page is blanked, but the cursor goes to the first cell of the window, which stays in
  // force.
  row_ = window_.top;
  column_ = window_.left;
}

int Console::setTextColour(int colour) {
  const int previous = textColour_;
  // 16 to 31 are the blinking forms of 0 to 15.
  if (colour >= 0 && colour <= 31) textColour_ = colour;
  return previous;
}

int Console::setBackground(int colour) {
  const int previous = background_;
  if (colour >= 0 && colour <= 15) background_ = colour;
  return previous;
}

void Console::setCursor(int row, int column) {
  // In a window from row 5 to row 7, row 9 is clamped to 3 and lands on 5 + 3 - 1 = 7.
  row_ = window_.top + std::clamp(row, 1, window_.height()) - 1;
  column_ = window_.left + std::clamp(column, 1, window_.width()) - 1;
}

void Console::write(std::string_view bytes) {
  const std::uint8_t attribute = makeAttribute(background_, textColour_);
  // Every byte fills a cell, line feeds and other control codes included.
  for (const char byte : bytes) {
    memory_.character(activePage_, row_, column_) = static_cast<std::uint8_t>(byte);
    memory_.attribute(activePage_, row_, column_) = attribute;
    // The cursor wraps as soon as the last column is filled, so a byte in the bottom right cell
    // scrolls the window at once; writeCell fills that cell without scrolling.
    if (++column_ > window_.right) {
      column_ = window_.left;
      if (++row_ > window_.bottom) {
        scroll(1);
        row_ = window_.bottom;
      }
    }
  }
}

void Console::writeCell(int row, int column, char byte) {
  const int r = window_.top + std::clamp(row, 1, window_.height()) - 1;
  const int c = window_.left + std::clamp(column, 1, window_.width()) - 1;
  memory_.character(activePage_, r, c) = static_cast<std::uint8_t>(byte);
  memory_.attribute(activePage_, r, c) = makeAttribute(background_, textColour_);
}

void Console::scroll(int n) {
  const int height = window_.height();
  if (n == 0) return;
  // Nothing would remain to be moved, and the fills below would reach outside the window. This
  // also keeps -n from overflowing for the smallest int.
  if (n >= height || n <= -height) {
    fill(window_.top, window_.left, window_.bottom, window_.right);
    return;
  }
  const int width = window_.width();
  const auto moveRow = [&](int from, int to) {
    for (int c = 0; c < width; ++c) {
      memory_.character(activePage_, to, window_.left + c) = memory_.character(activePage_, from, window_.left + c);
      memory_.attribute(activePage_, to, window_.left + c) = memory_.attribute(activePage_, from, window_.left + c);
    }
  };
  if (n > 0) {
    // Runs downwards so that each row is read before it is overwritten; the other direction runs
    // upwards. In rows 1 to 5 with n = 2, rows 3, 4 and 5 go to 1, 2 and 3, and 4 and 5 are
    // blanked.
    for (int r = window_.top; r + n <= window_.bottom; ++r) moveRow(r + n, r);
    fill(window_.bottom - n + 1, window_.left, window_.bottom, window_.right);
  } else {
    const int m = -n;
    for (int r = window_.bottom; r - m >= window_.top; --r) moveRow(r - m, r);
    fill(window_.top, window_.left, window_.top + m - 1, window_.right);
  }
}

int Console::setCursorShape(int shape) {
  const int previous = cursorShape_;
  if (shape == kNoCursor || shape == kUnderlineCursor || shape == kBlockCursor) cursorShape_ = shape;
  return previous;
}

int Console::setActivePage(int page) {
  const int previous = activePage_;
  if (VideoMemory::validPage(page)) activePage_ = page;
  return previous;
}

int Console::setVisualPage(int page) {
  const int previous = visualPage_;
  if (VideoMemory::validPage(page)) visualPage_ = page;
  return previous;
}

}  // namespace ondrava::console
