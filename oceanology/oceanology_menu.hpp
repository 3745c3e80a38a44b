#pragma once

#include "ui/screen.hpp"

namespace ondrava::oceanology {

// The six groups; returns on Esc.
void oceanologyMenu(ui::Screen& screen);

// The items of group 1..6; returns on Esc.
void oceanologyItemMenu(ui::Screen& screen, int group);

}  // namespace ondrava::oceanology
