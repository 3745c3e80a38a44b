#pragma once

#include <cstdint>
#include <vector>

#include "ui/screen.hpp"

namespace ondrava::ui {

using CellBuffer = std::vector<std::uint8_t>;

// The character and attribute bytes of the framed window (text area and
// frame), row by row, from the window's page. Cells that would lie off the
// screen are skipped in both directions.
CellBuffer saveScreenRect(Screen& screen, const Window& window);
void restoreScreenRect(Screen& screen, const Window& window, const CellBuffer& buffer);

// The whole display state: current window, colours, cursor, pages.
Window saveVideoState(Screen& screen);
void restoreVideoState(Screen& screen, const Window& state);

}  // namespace ondrava::ui
