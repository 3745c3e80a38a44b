#pragma once

#include "stations/station.hpp"

namespace ondrava::stations {

// Columns 1 (pressure) and 2 (depth) of level k from the first value of the
// level as read in column 2: a depth gives the pressure, a pressure is
// copied and gives the depth, at the station's latitude.
void completePressureAndDepth(StationTable& table, int level, float latitude, DepthOrPressure given);

// Columns 3 (temperature) and 4 (salinity) of a paired-grid level k from
// field k of the two lines. False when either field is blank (the level is
// not computed); throws nothing, and reports an unreadable field through
// `unreadable`.
bool gridLevelValues(const StationLines& lines, StationTable& table, int level, bool& unreadable);

}  // namespace ondrava::stations
