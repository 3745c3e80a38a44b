#pragma once

#include "oceanology/item_table.hpp"
#include "ui/screen.hpp"

namespace ondrava::oceanology {

// The cycle: prompt, compute, show the lines under a separator, again,
// until Esc. itemText is the item's own menu text.
void runSingleValueItem(ui::Screen& screen, const SingleValueItem& item, const ui::MenuItem& itemText);

}  // namespace ondrava::oceanology
