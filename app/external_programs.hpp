#pragma once

#include "app/child_process.hpp"
#include "ui/screen.hpp"

namespace ondrava::app {

// F4 runs the text editor of the settings, F5 a command shell on page 3;
// any other scan code only saves and restores the display state. The
// program's screen comes back as it was.
void runExternal(ui::Screen& screen, int scanCode, ChildProcesses& children);

}  // namespace ondrava::app
