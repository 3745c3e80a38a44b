#pragma once

#include "ui/screen.hpp"

namespace ondrava::oceanology {

// The most water masses the mixing tables hold.
inline constexpr int kMostWaterMasses = 10;

// "Уплотнение при смешении": temperatures and salinities of the water
// masses once, then their proportions again and again until Esc. The count
// and the mode of the proportions come from the settings.
void runMixingItem(ui::Screen& screen);

}  // namespace ondrava::oceanology
