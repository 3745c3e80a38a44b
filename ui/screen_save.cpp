/*
 * Copies a framed rectangle of a video page into a byte buffer and back, and the console's window,
 * colours, cursor and pages into a Window record and back. Saving and restoring walk the cells
 * through one shared loop, so a cell has the same offset both ways. A buffer therefore has to be
 * restored with the window geometry it was saved with.
 */
#include "ui/screen_save.hpp"

namespace ondrava::ui {
namespace {

using console::VideoMemory;

// Calls visit(row, column, k) for every cell of the framed window in
// buffer order; k is the cell's byte offset in the buffer.
template <typename Visit>
void forEachFramedCell(const Window& window, Visit visit) {
  std::size_t k = 0;
  for (int r = window.top - 1; r <= window.bottom + 1; ++r) {
    for (int c = window.left - 1; c <= window.right + 1; ++c, k += 2) {
      // k advances for clipped cells too, so offsets depend on the window alone; the bytes of
      // clipped cells stay zero.
      if (r >= 1 && r <= VideoMemory::kRows && c >= 1 && c <= VideoMemory::kColumns) visit(r, c, k);
    }
  }
}

// Two bytes per cell, frame included: rows 5..21 and columns 16..69 give 19 * 56 * 2 = 2128.
std::size_t bufferSize(const Window& window) {
  const int rows = window.height() + 2;
  const int columns = window.width() + 2;
  return rows > 0 && columns > 0 ? static_cast<std::size_t>(rows) * columns * 2 : 0;
}

}  // namespace

CellBuffer saveScreenRect(Screen& screen, const Window& window) {
  CellBuffer buffer(bufferSize(window), 0);
  if (!VideoMemory::validPage(window.activePage)) return buffer;
  const auto& memory = screen.console.memory();
  forEachFramedCell(window, [&](int r, int c, std::size_t k) {
    buffer[k] = memory.character(window.activePage, r, c);
    buffer[k + 1] = memory.attribute(window.activePage, r, c);
  });
  return buffer;
}

void restoreScreenRect(Screen& screen, const Window& window, const CellBuffer& buffer) {
  // The loop does not check the buffer's length, so a short buffer must be turned away here,
  // before anything is drawn.
  if (!VideoMemory::validPage(window.activePage) || buffer.size() < bufferSize(window)) return;
  auto& memory = screen.console.memory();
  forEachFramedCell(window, [&](int r, int c, std::size_t k) {
    memory.character(window.activePage, r, c) = buffer[k];
    memory.attribute(window.activePage, r, c) = buffer[k + 1];
  });
}

Window saveVideoState(Screen& screen) {
  const auto& console = screen.console;
  const auto& bounds = console.window();
  // Positional, in Window's field order: the cursor column comes before the row, whereas setCursor
  // takes the row first.
  return {bounds.top,           bounds.left,          bounds.bottom,         bounds.right,
          console.background(), console.textColour(), console.cursorShape(), console.cursorColumn(),
          console.cursorRow(),  console.visualPage(), console.activePage()};
}

void restoreVideoState(Screen& screen, const Window& state) {
  auto& console = screen.console;
  console.setActivePage(state.activePage);
  console.setBackground(state.background);
  console.setTextColour(state.foreground);
  console.setCursorShape(state.cursorShape);
  console.setVisualPage(state.visualPage);
  console.setWindow(state.top, state.left, state.bottom, state.right);
  console.setCursor(state.cursorRow, state.cursorColumn);
}

}  // namespace ondrava::ui
