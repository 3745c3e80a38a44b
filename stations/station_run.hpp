#pragma once

#include "stations/station_processor.hpp"
#include "stations/station_reader.hpp"

namespace ondrava::stations {

// What a run reports while it goes.
class RunProgress {
 public:
  virtual ~RunProgress() = default;
  virtual void stationRead(const StationHeader& header) = 0;
  virtual void stationProcessed(const StationHeader& header) = 0;
  // The station's levels allow no table; the run goes on with the next.
  virtual void stationNotProcessable(const StationHeader& header) = 0;
  // A profile without a usable position or level; the run goes on with the next.
  virtual void stationPassedOver(const StationHeader& header, Lacking lacking) = 0;
};

enum class RunEnd { finished, readFailure, writeFailure, outOfMemory };

struct RunResult {
  RunEnd end = RunEnd::finished;
  ReadResult read;         // the failing read, for a read failure
  int stations = 0;        // stations processed and written
  long long levels = 0;    // the levels written of them
  int notProcessable = 0;  // stations read whose levels allow no table
  int passedOver = 0;      // profiles without a usable position or level
};

// Reads station after station and hands each to the processor until the
// file ends or a read or a write fails; what was written before a failure
// stays written. A station that cannot be processed is reported and passed
// over.
RunResult runStations(StationReader& reader, StationProcessor& processor, StationSession& session, StationTable& table,
                      RunProgress& progress);

}  // namespace ondrava::stations
