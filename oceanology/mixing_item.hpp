#pragma once

#include "ui/drawing.hpp"
#include "ui/screen.hpp"

namespace ondrava::oceanology {

// The most water masses the mixing tables hold.
inline constexpr int kMostWaterMasses = 10;

// "Уплотнение при смешении": temperatures and salinities of the water
// masses once, then their proportions again and again until Esc. The count
// and the mode of the proportions come from the settings; the item's text
// names its results in the journal.
void runMixingItem(ui::Screen& screen, const ui::MenuItem& itemText);

}  // namespace ondrava::oceanology
