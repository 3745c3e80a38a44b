#include "batch/station_command.hpp"

#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>

#include "batch/exit_status.hpp"
#include "batch/station_steps.hpp"
#include "formats/netcdf_table.hpp"
#include "formats/station_run_setup.hpp"
#include "stations/station_files.hpp"
#include "stations/station_processors.hpp"
#include "stations/table_lines.hpp"

namespace ondrava::batch {

int runStationCommand(const StationCommand& command, std::ostream& messages) {
  const BatchMessages say(command.language);
  const bool grids = command.layout == stations::StationLayout::pairedGrids;
  OpenedStations stationsOpened;
  if (const std::optional<int> failed = openStations(command, say, messages, stationsOpened)) return *failed;
  formats::StationInput& opened = stationsOpened.input;
  std::optional<stations::TableFile> table;
  std::unique_ptr<stations::TableLines> lines;
  formats::NetcdfTable* netcdf = nullptr;
  if (command.netcdf) {
    auto file = std::make_unique<formats::NetcdfTable>(stations::tableShape(command.mode), opened.notes);
    if (const int error = file->open(command.output)) {
      messages << say.cannotCreate(command.output, error) << '\n';
      return kWriteFailure;
    }
    netcdf = file.get();
    lines = std::move(file);
  } else if (!grids) {
    if (command.output == "-") {
      table.emplace(STDOUT_FILENO);
    } else {
      table.emplace(command.output);
    }
    if (!table->isOpen()) {
      messages << say.cannotCreate(command.output, table->error()) << '\n';
      return kWriteFailure;
    }
    const stations::TableShape& shape = stations::tableShape(command.mode);
    if (command.csv) {
      lines = std::make_unique<stations::CsvLines>(shape, *table, opened.notes);
    } else {
      lines = std::make_unique<stations::FixedWidthLines>(shape, *table, opened.notes);
    }
  }

  formats::StationRunSetup setup;
  setup.mode = command.mode;
  setup.options.lapseRateFormula = command.lapseRateFormula;
  setup.options.soundSpeedFormula = command.soundSpeedFormula;
  setup.maxLevels = command.maxLevels;
  setup.lines = lines.get();
  setup.gridInputName = stationsOpened.gridName;
  std::unique_ptr<stations::StationTable> levels;
  stations::StationSession session;
  MessageProgress progress(say, messages, command.quiet,
                           grids || command.csv || command.netcdf ? nullptr : &stations::tableShape(command.mode));
  const formats::StationRunOutcome run = formats::runStationInput(opened, setup, levels, session, progress);
  stations::RunResult result = run.result;
  if (table && !table->close() && result.end != stations::RunEnd::readFailure &&
      result.end != stations::RunEnd::outOfMemory) {
    result.end = stations::RunEnd::writeFailure;
  }
  int writeError = table ? table->error() : EIO;
  // The stations read before a read failure are written, as a table's would be.
  if (netcdf != nullptr && result.end != stations::RunEnd::outOfMemory) {
    writeError = netcdf->write();
    if (writeError != 0 && result.end == stations::RunEnd::finished) result.end = stations::RunEnd::writeFailure;
  }
  return runEndStatus(command, say, messages, result, session, run.tableLevels,
                      grids ? std::string("grid files") : command.output, writeError);
}

}  // namespace ondrava::batch
