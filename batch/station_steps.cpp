/*
 * Holds what comes before, during and after a run of stations. openStations() opens the source,
 * refuses outputs that would overwrite an input, and builds the station input on the peeked
 * stream; an empty result means that the run may start, a value is the exit status.
 * MessageProgress then reports the stations as they go, and runEndStatus() turns the run's end
 * into a message and a status.
 */
#include "batch/station_steps.hpp"

#include <iostream>

#include "batch/command_input.hpp"
#include "batch/exit_status.hpp"
#include "formats/station_run_setup.hpp"
#include "stations/station_files.hpp"
#include "text/input_file.hpp"
#include "text/locale_encoding.hpp"

namespace ondrava::batch {
namespace {

// The grid files are named after file II as the screen names it, in code page 866.
std::string gridInputName(const std::string& path) {
  // A name that cannot be converted is used as it stands.
  return text::CharsetConverter("CP866", text::localeCodeset()).convert(path).value_or(path);
}

// The input (or file II) the output would destroy, if any; the paired
// grids write no table.
std::optional<std::string> destroyedInput(const StationCommand& command) {
  // Paired grids with a named output are still checked.
  if (command.output == "-" && command.layout == stations::StationLayout::pairedGrids) return std::nullopt;
  for (const std::string& input : {command.input, command.secondFile}) {
    // secondFile is empty when there is no file II.
    if (!input.empty() && destroysInput(command.output, input)) return input;
  }
  return std::nullopt;
}

}  // namespace

void MessageProgress::stationProcessed(const stations::StationHeader& header) {
  if (line_ == nullptr && !quiet_) out_ << say_.stationProcessed(header.number) << '\n';
  // Not silenced by quiet: the warning concerns the table's own text, where a number or a level
  // count does not fit its column.
  if (fixedTable_ != nullptr) {
    const stations::StationLineFit fit = stations::stationLineFit(*fixedTable_, header);
    if (!fit.number || !fit.levelCount) report(say_.stationLineTooNarrow(header, !fit.number, !fit.levelCount));
  }
  gone(header.levelCount);
}

void MessageProgress::stationNotProcessable(const stations::StationHeader& header) {
  report(say_.stationNotProcessable(header.number));
  // A skipped station still moves the progress on, but adds no levels to the rate.
  gone(0);
}

void MessageProgress::stationPassedOver(const stations::StationHeader& header, stations::Lacking lacking) {
  report(say_.stationPassedOver(header.number, lacking));
  gone(0);
}

void MessageProgress::report(const std::string& message) {
  if (line_ != nullptr) {
    // Goes to the line directly, so that it is redrawn below the message in the same write.
    line_->above(message);
  } else {
    out_ << message << '\n';
  }
}

void MessageProgress::gone(int levels) {
  if (line_ != nullptr) line_->station(levels);
}

std::optional<int> openStations(const StationCommand& command, const BatchMessages& say, std::ostream& messages,
                                OpenedStations& opened) {
  std::istream* const source = openCommandInput(command.input, opened.file, say, messages);
  if (source == nullptr) return kReadFailure;
  // Checked before the caller opens its output, while the input is still whole.
  if (const auto input = destroyedInput(command)) {
    messages << say.outputIsInput(command.output, *input) << '\n';
    return kUsageError;
  }
  opened.gridName = gridInputName(command.secondFile);
  if (command.layout == stations::StationLayout::pairedGrids) {
    // The comparison uses the converted name, as the grid files are named from it; a match is
    // converted back to the locale's encoding for the message.
    if (const auto grid =
            formats::gridFileAmongInputs(command.mode, opened.gridName, {command.input, command.secondFile})) {
      messages << say.gridFileIsInput(text::toLocaleEncoding(*grid)) << '\n';
      return kUsageError;
    }
  }
  // Made before the format is chosen, since the choice looks at the first bytes. From here the
  // input is read through its stream(), not through source, and opened keeps it alive for the run
  // and for the progress line's byte count.
  opened.peeked = std::make_unique<formats::PeekedInput>(*source);
  formats::InputChoices choices;
  choices.format = formats::formatToRead(command.layout, command.format, opened.peeked->head(), command.cast);
  choices.given = command.depthOrPressure;
  choices.scale = command.scale;
  choices.raw = command.raw;
  choices.cast = command.cast;
  choices.inputName = command.input;
  // Standard input is looked up by its device name, so a file redirected into it can still give a
  // size, which a pipe cannot.
  choices.fileSize = text::regularFileSize(command.input == "-" ? "/dev/stdin" : command.input);
  opened.fileSize = choices.fileSize;
  choices.maxStreamBytes = command.maxInputSize;
  opened.input =
      formats::openStationInput(choices, opened.peeked->stream(), stations::secondFileAt(command.secondFile));
  // Choices that do not suit the input are a usage error; contents that do not fit the format are
  // a read failure, reported with their line.
  switch (opened.input.problem) {
    case formats::InputProblem::none:
      break;
    case formats::InputProblem::choices:
      messages << say.usageError(opened.input.message) << '\n';
      return kUsageError;
    case formats::InputProblem::unreadable:
      messages << say.notOfItsFormat(command.input, opened.input.message, opened.input.line) << '\n';
      return kReadFailure;
  }
  return std::nullopt;
}

int runEndStatus(const StationCommand& command, const BatchMessages& say, std::ostream& messages,
                 const stations::RunResult& result, const stations::StationSession& session, int tableLevels,
                 const std::string& written, int writeError) {
  switch (result.end) {
    case stations::RunEnd::finished:
      // The only closing message that quiet silences; failures are still said.
      if (!command.quiet) messages << say.fileProcessed(result.stations, result.levels) << '\n';
      return kProcessed;
    case stations::RunEnd::writeFailure:
      messages << say.writeFailure(written, writeError) << '\n';
      return kWriteFailure;
    case stations::RunEnd::outOfMemory:
      messages << say.outOfMemory() << '\n';
      // Running out of memory shares the exit status of a read failure and differs only in its
      // message.
      return kReadFailure;
    case stations::RunEnd::readFailure:
      break;
  }
  // Reached for a read failure alone, as the other ends have returned; the session's header tells
  // the message which station was being read.
  messages << say.readFailure(command.input, result.read, session.header, tableLevels, command.maxLevels.has_value())
           << '\n';
  return kReadFailure;
}

}  // namespace ondrava::batch
