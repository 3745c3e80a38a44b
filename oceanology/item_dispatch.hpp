#pragma once

#include "ui/drawing.hpp"
#include "ui/screen.hpp"

namespace ondrava::oceanology {

// Runs item `item` of group `group` until the user leaves it with Esc.
void runOceanologyItem(ui::Screen& screen, int group, int item, const ui::MenuItem& itemText);

}  // namespace ondrava::oceanology
