/*
 * Takes one input of stations from opening to exit status. openStations() opens and checks it
 * before an output is touched; then a text table or a netCDF table is set up, or neither for
 * paired grids, and formats::runStationInput() does the run. How the run ended decides whether the
 * output is kept, and keeping it can itself fail, so runEndStatus() words the result last.
 */
#include "batch/station_command.hpp"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <optional>

#include "batch/exit_status.hpp"
#include "batch/removal_on_signals.hpp"
#include "batch/station_steps.hpp"
#include "batch/table_output.hpp"
#include "formats/netcdf_table.hpp"
#include "formats/station_run_setup.hpp"
#include "stations/station_files.hpp"
#include "stations/station_processors.hpp"
#include "stations/table_lines.hpp"

namespace ondrava::batch {

namespace {

// Below this a file is done before threads would be started for it (a
// one-profile Argo file in an archive of thousands).
constexpr std::uint64_t kSmallestParallelInput = std::uint64_t{1} << 20;

}  // namespace

// Counts the process's affinity mask, not the machine's CPUs: a process bound to 2 of 16 gets 2.
// If the mask cannot be read, the answer is 1.
int cpusAvailable() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}

int runStationCommand(const StationCommand& command, std::ostream& messages, ProgressLine* line) {
  const BatchMessages say(command.language);
  const bool grids = command.layout == stations::StationLayout::pairedGrids;
  OpenedStations stationsOpened;
  if (const std::optional<int> failed = openStations(command, say, messages, stationsOpened)) return *failed;
  formats::StationInput& opened = stationsOpened.input;
  std::optional<TableOutput> table;
  std::unique_ptr<stations::TableLines> lines;
  formats::NetcdfTable* netcdf = nullptr;
  std::string partial;
  if (command.netcdf) {
    auto file = std::make_unique<formats::NetcdfTable>(stations::tableShape(command.mode), opened.notes);
    if (const int error = file->open(command.output)) {
      messages << say.cannotCreate(command.output, error) << '\n';
      return kWriteFailure;
    }
    partial = file->partialPath();
    // lines takes the ownership below; this pointer stays for write(), called on the netCDF type
    // after the run.
    netcdf = file.get();
    lines = std::move(file);
  } else if (!grids) {
    table.emplace();
    if (const int error = table->open(command.output)) {
      messages << say.cannotCreate(command.output, error) << '\n';
      return kWriteFailure;
    }
    partial = table->partialPath();
  }
  std::optional<RemovalOnSignals> removal;
  // removal holds a pointer to the characters of partial, which is therefore declared first and
  // must not change from here on.
  if (!partial.empty()) removal.emplace(partial);
  const stations::TableShape& shape = stations::tableShape(command.mode);
  // Serves the table itself and, through the setup, further outputs, so that they share one shape
  // and format.
  const auto linesOver = [&](stations::LineOutput& output) -> std::unique_ptr<stations::TableLines> {
    if (command.csv) return std::make_unique<stations::CsvLines>(shape, output, opened.notes);
    return std::make_unique<stations::FixedWidthLines>(shape, output, opened.notes);
  };
  if (table) lines = linesOver(table->file());

  formats::StationRunSetup setup;
  setup.mode = command.mode;
  setup.options.lapseRateFormula = command.lapseRateFormula;
  setup.options.soundSpeedFormula = command.soundSpeedFormula;
  setup.maxLevels = command.maxLevels;
  setup.lines = lines.get();
  setup.gridInputName = stationsOpened.gridName;
  if (table) {
    // An input of unknown size, such as a pipe, is not small and gets the available CPUs; a 300
    // KiB file gets one thread unless the command sets a number.
    const bool small = stationsOpened.fileSize && *stationsOpened.fileSize < kSmallestParallelInput;
    setup.threads = command.threads.value_or(small ? 1 : cpusAvailable());
    setup.linesOver = linesOver;
    setup.output = &table->file();
  }
  std::unique_ptr<stations::StationTable> levels;
  stations::StationSession session;
  // The fixed-width shape is passed only for that format, whose columns can be too narrow for a
  // station's number or level count.
  MessageProgress progress(say, messages, command.quiet,
                           grids || command.csv || command.netcdf ? nullptr : &stations::tableShape(command.mode),
                           line);
  if (line != nullptr) {
    line->begin({opened.readWhole ? nullptr : stationsOpened.peeked.get(), stationsOpened.fileSize, opened.stations});
  }
  const formats::StationRunOutcome run = formats::runStationInput(opened, setup, levels, session, progress);
  if (line != nullptr) line->end();
  stations::RunResult result = run.result;
  // A read failure keeps the table of the stations before it, if any; a
  // write failure keeps nothing, and the output file stays as it was.
  const bool keep =
      result.end == stations::RunEnd::finished || (result.end != stations::RunEnd::writeFailure && result.stations > 0);
  if (table) {
    const bool kept = keep && table->keep();
    // Only a finished run becomes a write failure here; an earlier failure keeps its own message
    // and status.
    if (!kept && result.end == stations::RunEnd::finished) result.end = stations::RunEnd::writeFailure;
  }
  // EIO stands in where there is no text table to ask for its error.
  int writeError = table ? table->error() : EIO;
  // The netCDF file is written only now, after the run. Running out of memory skips it, even with
  // stations processed, while a text table is still kept in that case.
  if (netcdf != nullptr && keep && result.end != stations::RunEnd::outOfMemory) {
    writeError = netcdf->write();
    if (writeError != 0 && result.end == stations::RunEnd::finished) result.end = stations::RunEnd::writeFailure;
  }
  return runEndStatus(command, say, messages, result, session, run.tableLevels,
                      grids ? std::string("grid files") : command.output, writeError);
}

}  // namespace ondrava::batch
