#pragma once

#include <functional>
#include <memory>

#include "stations/station_processor.hpp"
#include "stations/station_reader.hpp"
#include "stations/station_run.hpp"
#include "stations/station_text.hpp"
#include "stations/table_lines.hpp"

namespace ondrava::stations {

// A processor and the table lines it writes through, made to write into one
// station's buffer.
struct StationWork {
  std::unique_ptr<TableLines> lines;
  std::unique_ptr<StationProcessor> processor;
};
using StationWorkFactory = std::function<StationWork(LineOutput& buffer)>;

struct ParallelRun {
  int threads = 2;
  int firstLevels = 0;  // of the table of each station in flight
  int mostLevels = 0;
  LineOutput* output = nullptr;  // where the buffers go, in the input's order, each station ended there
  StationWorkFactory makeWork;   // what it writes beyond the stations (a header) is dropped
  StationTextReader readerOf;    // of a station's lines split from the file, where they are
};

// runStations with stations read in order on this thread, processed on
// `threads` workers into buffers, and written in the input's order, so
// that the output, the progress and the result are those of runStations;
// a fixed number of stations is in flight. `session` is the first read's
// start, and holds the failing station after a read failure. Throws
// std::bad_alloc, as the reader does, when a table cannot grow.
RunResult runStationsInParallel(StationReader& reader, const ParallelRun& run, StationSession& session,
                                RunProgress& progress);

// runStationsInParallel with the stations' lines split from the file on
// this thread and read on the workers.
RunResult runSplitStationsInParallel(FreeFormSplitter& splitter, const ParallelRun& run, StationSession& session,
                                     RunProgress& progress);

}  // namespace ondrava::stations
