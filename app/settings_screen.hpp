#pragma once

#include "ui/screen.hpp"

namespace ondrava::app {

// The settings in a framed window over the screen; Up and Down move over
// the values, Esc closes it and the screen under it comes back.
void showSettings(ui::Screen& screen);

}  // namespace ondrava::app
