#pragma once

#include <string>

#include "console/console.hpp"

namespace ondrava::testing {

// Cells of one screen row of a page as the screen shows them, in UTF-8,
// trailing blanks removed.
std::string screenRow(const console::Console& console, int page, int row, int from = 1, int to = 80);

// The whole page, rows joined by line ends, for failure messages.
std::string screenDump(const console::Console& console, int page);

}  // namespace ondrava::testing
