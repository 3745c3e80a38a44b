#include "batch/station_command.hpp"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "batch/command_input.hpp"
#include "batch/exit_status.hpp"
#include "batch/removal_on_signals.hpp"
#include "batch/table_output.hpp"
#include "formats/netcdf_table.hpp"
#include "formats/peeked_input.hpp"
#include "formats/station_run_setup.hpp"
#include "stations/station_files.hpp"
#include "stations/station_processors.hpp"
#include "stations/table_lines.hpp"
#include "text/input_file.hpp"
#include "text/locale_encoding.hpp"

namespace ondrava::batch {
namespace {

using stations::StationLayout;

class MessageProgress final : public stations::RunProgress {
 public:
  // fixedTable: the shape of a fixed-width table written, whose station
  // line may be too narrow for a station; null for CSV and the grids.
  MessageProgress(const BatchMessages& say, std::ostream& out, bool quiet, const stations::TableShape* fixedTable)
      : say_(say), out_(out), quiet_(quiet), fixedTable_(fixedTable) {}
  void stationRead(const stations::StationHeader&) override {}
  void stationProcessed(const stations::StationHeader& header) override {
    if (!quiet_) out_ << say_.stationProcessed(header.number) << '\n';
    if (fixedTable_ == nullptr) return;
    const stations::StationLineFit fit = stations::stationLineFit(*fixedTable_, header);
    if (!fit.number || !fit.levelCount) {
      out_ << say_.stationLineTooNarrow(header, !fit.number, !fit.levelCount) << '\n';
    }
  }
  void stationNotProcessable(const stations::StationHeader& header) override {
    out_ << say_.stationNotProcessable(header.number) << '\n';
  }
  void stationPassedOver(const stations::StationHeader& header, stations::Lacking lacking) override {
    out_ << say_.stationPassedOver(header.number, lacking) << '\n';
  }

 private:
  const BatchMessages& say_;
  std::ostream& out_;
  bool quiet_;
  const stations::TableShape* fixedTable_;
};

// The grid files are named after file II as the screen names it, in code page 866.
std::string gridInputName(const std::string& path) {
  return text::CharsetConverter("CP866", text::localeCodeset()).convert(path).value_or(path);
}

// The input (or file II) the output would destroy, if any; the paired
// grids write no table.
std::optional<std::string> destroyedInput(const StationCommand& command, bool grids) {
  if (command.output == "-" && grids) return std::nullopt;
  for (const std::string& input : {command.input, command.secondFile}) {
    if (!input.empty() && destroysInput(command.output, input)) return input;
  }
  return std::nullopt;
}

}  // namespace

int cpusAvailable() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}

int runStationCommand(const StationCommand& command, std::ostream& messages) {
  const BatchMessages say(command.language);
  const bool grids = command.layout == StationLayout::pairedGrids;
  std::ifstream file;
  std::istream* const source = openCommandInput(command.input, file, say, messages);
  if (source == nullptr) return kReadFailure;
  if (const auto input = destroyedInput(command, grids)) {
    messages << say.outputIsInput(command.output, *input) << '\n';
    return kUsageError;
  }
  const std::string gridName = gridInputName(command.secondFile);
  if (grids) {
    if (const auto grid = formats::gridFileAmongInputs(command.mode, gridName, {command.input, command.secondFile})) {
      messages << say.gridFileIsInput(text::toLocaleEncoding(*grid)) << '\n';
      return kUsageError;
    }
  }
  formats::PeekedInput input(*source);
  formats::InputChoices choices;
  choices.format = formats::formatToRead(command.layout, command.format, input.head());
  choices.given = command.depthOrPressure;
  choices.scale = command.scale;
  choices.raw = command.raw;
  choices.cast = command.cast;
  choices.inputName = command.input;
  choices.fileSize = text::regularFileSize(command.input == "-" ? "/dev/stdin" : command.input);
  choices.maxStreamBytes = command.maxInputSize;
  formats::StationInput opened =
      formats::openStationInput(choices, input.stream(), stations::secondFileAt(command.secondFile));
  switch (opened.problem) {
    case formats::InputProblem::none:
      break;
    case formats::InputProblem::choices:
      messages << opened.message << '\n';
      return kUsageError;
    case formats::InputProblem::unreadable:
      messages << say.notOfItsFormat(command.input, opened.message, opened.line) << '\n';
      return kReadFailure;
  }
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
  if (!partial.empty()) removal.emplace(partial);
  const stations::TableShape& shape = stations::tableShape(command.mode);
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
  setup.gridInputName = gridName;
  if (table) {
    setup.threads = command.threads.value_or(cpusAvailable());
    setup.linesOver = linesOver;
    setup.output = &table->file();
  }
  std::unique_ptr<stations::StationTable> levels;
  stations::StationSession session;
  MessageProgress progress(say, messages, command.quiet,
                           grids || command.csv || command.netcdf ? nullptr : &stations::tableShape(command.mode));
  const formats::StationRunOutcome run = formats::runStationInput(opened, setup, levels, session, progress);
  stations::RunResult result = run.result;
  // A read failure keeps the table of the stations before it, if any; a
  // write failure keeps nothing, and the output file stays as it was.
  const bool keep =
      result.end == stations::RunEnd::finished || (result.end != stations::RunEnd::writeFailure && result.stations > 0);
  if (table) {
    const bool kept = keep && table->keep();
    if (!kept && result.end == stations::RunEnd::finished) result.end = stations::RunEnd::writeFailure;
  }
  int writeError = table ? table->error() : EIO;
  if (netcdf != nullptr && keep && result.end != stations::RunEnd::outOfMemory) {
    writeError = netcdf->write();
    if (writeError != 0 && result.end == stations::RunEnd::finished) result.end = stations::RunEnd::writeFailure;
  }
  switch (result.end) {
    case stations::RunEnd::finished:
      if (!command.quiet) messages << say.fileProcessed(result.stations, result.levels) << '\n';
      return kProcessed;
    case stations::RunEnd::writeFailure:
      messages << say.writeFailure(grids ? std::string("grid files") : command.output, writeError) << '\n';
      return kWriteFailure;
    case stations::RunEnd::outOfMemory:
      messages << say.outOfMemory() << '\n';
      return kReadFailure;
    case stations::RunEnd::readFailure:
      break;
  }
  messages << say.readFailure(command.input, result.read, session.header, run.tableLevels,
                              command.maxLevels.has_value())
           << '\n';
  return kReadFailure;
}

}  // namespace ondrava::batch
