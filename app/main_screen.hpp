#pragma once

#include "ui/screen.hpp"

namespace ondrava::app {

// Row 1: the mark with its blinking middle and the program's name.
void drawTitleLine(ui::Screen& screen);

// Row 25: the key labels and their actions.
void drawStatusLine(ui::Screen& screen);

}  // namespace ondrava::app
