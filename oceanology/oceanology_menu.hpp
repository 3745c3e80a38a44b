#pragma once

#include "oceanology/item_table.hpp"
#include "ui/screen.hpp"

namespace ondrava::oceanology {

// The six groups; returns on Esc.
void oceanologyMenu(ui::Screen& screen);

// The items of a group; returns on Esc.
void oceanologyItemMenu(ui::Screen& screen, const Group& group);

}  // namespace ondrava::oceanology
