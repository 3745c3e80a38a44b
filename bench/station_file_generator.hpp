#pragma once

#include <ostream>

namespace ondrava::bench {

// Writes `stations` free-form stations of `levels` levels each: pressures
// from the surface to 5000 dbar, a warm salty layer over a thermocline and
// cold deep water, at latitudes from 60° S to 60° N.
void writeFreeFormStations(std::ostream& out, int stations, int levels);

}  // namespace ondrava::bench
