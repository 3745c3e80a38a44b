#pragma once

#include "ui/drawing.hpp"
#include "ui/screen.hpp"

namespace ondrava::units {

// The five quantities; returns on Esc.
void unitConversionMenu(ui::Screen& screen);

// The conversions of group 1..5 under the group's text as the title;
// returns on Esc.
void unitGroupMenu(ui::Screen& screen, int group, const ui::MenuItem& groupText);

}  // namespace ondrava::units
