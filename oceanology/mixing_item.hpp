#pragma once

#include "ui/screen.hpp"

namespace ondrava::oceanology {

// "Уплотнение при смешении": temperatures and salinities of the water
// masses once, then their proportions again and again until Esc.
void runMixingItem(ui::Screen& screen);

}  // namespace ondrava::oceanology
