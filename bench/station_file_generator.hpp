#pragma once

#include <filesystem>
#include <ostream>

namespace ondrava::bench {

// Writes `stations` free-form stations of `levels` levels each: pressures
// from the surface to 5000 dbar, a warm salty layer over a thermocline and
// cold deep water, at latitudes from 60° S to 60° N.
void writeFreeFormStations(std::ostream& out, int stations, int levels);

// The benchmarks' file of 20,000 such stations of 250 levels (5 M levels),
// written once into the temporary folder.
inline constexpr int kBenchStations = 20000;
inline constexpr int kBenchLevels = 250;
const std::filesystem::path& benchStationFile();

}  // namespace ondrava::bench
