#pragma once

#include "oceanology/item_table.hpp"
#include "ui/screen.hpp"

namespace ondrava::oceanology {

// The six groups; returns on Esc. The station runs keep what survives
// between them in the session.
void oceanologyMenu(ui::Screen& screen, stations::StationSession& stationSession);

// The items of a group; returns on Esc.
void oceanologyItemMenu(ui::Screen& screen, const Group& group, stations::StationSession& stationSession);

}  // namespace ondrava::oceanology
