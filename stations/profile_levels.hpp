#pragma once

#include "stations/station_processor.hpp"

namespace ondrava::stations {

struct Profile {
  bool ready = true;
  ProcessResult result = ProcessResult::done;  // when not ready: what the station comes to
  int levelCount = 0;
};

// The level columns of a station whose table is built over the whole
// profile, gradients and integrals from the surface down. The paired
// grids give their leading levels, down to the first with a blank field in
// either line; fewer than two make no table, and the station is done.
// Pressure and depth are completed for every level; the first level must
// not lie above the surface, and both must increase strictly from level to
// level, or no gradient exists (not processable).
Profile prepareProfile(const ProcessingOptions& options, const StationSession& session, StationTable& table);

}  // namespace ondrava::stations
