#pragma once

#include "stations/station.hpp"

namespace ondrava::stations {

// Pressure and depth of the count levels from firstLevel on, from the first
// value of each level as read in the depth column: a depth gives the
// pressure, a pressure is copied and gives the depth, at the station's
// latitude.
void completePressureAndDepth(StationTable& table, int firstLevel, int count, float latitude, DepthOrPressure given);

// Temperature and salinity of a paired-grid level k from field k of the
// two lines. False when either field is blank (the level is
// not computed); throws nothing, and reports an unreadable field through
// `unreadable`.
bool gridLevelValues(const StationLines& lines, StationTable& table, int level, bool& unreadable);

}  // namespace ondrava::stations
