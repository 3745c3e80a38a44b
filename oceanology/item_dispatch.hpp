#pragma once

#include "oceanology/item_table.hpp"
#include "ui/screen.hpp"

namespace ondrava::oceanology {

// Runs an item of a group until the user leaves it with Esc.
void runOceanologyItem(ui::Screen& screen, const Item& item);

}  // namespace ondrava::oceanology
