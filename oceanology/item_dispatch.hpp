#pragma once

#include "oceanology/item_table.hpp"
#include "ui/screen.hpp"

namespace ondrava::oceanology {

// Runs an item of a group until the user leaves it with Esc. The station
// runs keep what survives between them in the session.
void runOceanologyItem(ui::Screen& screen, const Item& item, stations::StationSession& stationSession);

}  // namespace ondrava::oceanology
