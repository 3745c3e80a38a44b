#pragma once

#include <string_view>

#include "console/video_memory.hpp"

namespace ondrava::console {

// Cursor shapes of the display.
inline constexpr int kNoCursor = 0x2000;
inline constexpr int kUnderlineCursor = 0x0707;
inline constexpr int kBlockCursor = 0x0007;

// Bounds of the current window in screen coordinates (1-based).
struct Bounds {
  int top = 1;
  int left = 1;
  int bottom = VideoMemory::kRows;
  int right = VideoMemory::kColumns;

  int height() const { return bottom - top + 1; }
  int width() const { return right - left + 1; }
  bool operator==(const Bounds&) const = default;
};

// The console operations of a PC text display, on memory: a current window
// that clips, wraps and scrolls text output, current colours, the cursor,
// the page written to and the page shown. Setters return the previous
// value; an invalid argument leaves the console as it was.
class Console {
 public:
  VideoMemory& memory() { return memory_; }
  const VideoMemory& memory() const { return memory_; }

  void setWindow(int top, int left, int bottom, int right);
  const Bounds& window() const { return window_; }

  // Blanks the window (or the whole page) in the current colours; the
  // cursor goes to the window's first cell.
  void clearWindow();
  void clearScreen();

  int setTextColour(int colour);
  int textColour() const { return textColour_; }
  int setBackground(int colour);
  int background() const { return background_; }

  // Position relative to the current window; outside positions move to the
  // nearest cell inside it.
  void setCursor(int row, int column);
  int cursorRow() const { return row_ - window_.top + 1; }
  int cursorColumn() const { return column_ - window_.left + 1; }
  // Screen coordinates of the cursor, for the terminal.
  int screenCursorRow() const { return row_; }
  int screenCursorColumn() const { return column_; }

  // Writes the bytes at the cursor in the current colours. Past the right
  // edge output continues on the next row; below the bottom row the window
  // scrolls up.
  void write(std::string_view bytes);

  // Writes one byte into the cell at (row, column) of the window, clipped
  // like a cursor position; the cursor stays and nothing wraps or scrolls.
  void writeCell(int row, int column, char byte);

  // n > 0 moves the contents up by n rows, n < 0 down; the uncovered rows
  // become blank in the current colours.
  void scroll(int n);

  int setCursorShape(int shape);
  int cursorShape() const { return cursorShape_; }

  int setActivePage(int page);
  int activePage() const { return activePage_; }
  int setVisualPage(int page);
  int visualPage() const { return visualPage_; }

 private:
  void fill(int top, int left, int bottom, int right);

  VideoMemory memory_;
  Bounds window_;
  int textColour_ = 7;
  int background_ = 0;
  int row_ = 1;
  int column_ = 1;
  int cursorShape_ = kUnderlineCursor;
  int activePage_ = 0;
  int visualPage_ = 0;
};

}  // namespace ondrava::console
