/*
 * Turns a parsed command into work and an exit status by testing the variant's alternatives one
 * after another. The batch commands arrive const, so each is copied, given the message language of
 * the environment and passed to its runner. Station commands may also get a progress line, and
 * their messages then go through its stream instead of straight to standard error.
 */
#include "app/run_command.hpp"

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <optional>

#include "batch/exit_status.hpp"
#include "batch/progress_line.hpp"
#include "self_test/check_values.hpp"
#include "self_test/self_test.hpp"
#include "ui/version.hpp"

namespace ondrava::app {
namespace {

// getenv gives a null pointer for an unset variable, and it is passed on as such.
batch::Language languageOfEnvironment() {
  return batch::messageLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

// Judges the stream by its state, so callers flush first; a failure still waiting in the buffer
// would otherwise count as success.
int printed(std::ostream& out) { return out ? batch::kProcessed : batch::kWriteFailure; }

// A line of progress for a person watching standard error, the messages
// above it; a script reading them gets the message of every station.
batch::ProgressLine* progressLine(std::optional<batch::ProgressLine>& line, const batch::StationCommand& command,
                                  const std::string& output) {
  if (command.quiet || !batch::progressLineFits(STDERR_FILENO, output)) return nullptr;
  // The line is built in the caller's optional, and the returned pointer is good only while that
  // optional lives. Null means plain standard error.
  return &line.emplace(STDERR_FILENO, command.language, std::cerr);
}

std::ostream& messagesOf(batch::ProgressLine* line) { return line != nullptr ? line->messages() : std::cerr; }

}  // namespace

int runCommand(const Command& command) {
  if (std::holds_alternative<HelpCommand>(command)) return printed(std::cout << usageText() << std::flush);
  if (std::holds_alternative<VersionCommand>(command))
    return printed(std::cout << "ondrava " ONDRAVA_VERSION << std::endl);
  if (std::holds_alternative<SelfTestCommand>(command)) {
    const bool passed = self_test::runSelfTest(self_test::builtInCheckValues(), std::cout);
    std::cout.flush();
    // A failed write outranks the test's outcome: even a passed test returns kWriteFailure when
    // its report could not be written out.
    if (!std::cout) return batch::kWriteFailure;
    return passed ? batch::kProcessed : batch::kReadFailure;
  }
  if (const auto* stations = std::get_if<batch::StationCommand>(&command)) {
    batch::StationCommand localised = *stations;
    // Replaces whatever language the parsed command carried.
    localised.language = languageOfEnvironment();
    // Declared outside the helper so that the line lives until the runner has returned.
    std::optional<batch::ProgressLine> shown;
    batch::ProgressLine* const line = progressLine(shown, localised, localised.output);
    return batch::runStationCommand(localised, messagesOf(line), line);
  }
  if (const auto* files = std::get_if<batch::StationFilesCommand>(&command)) {
    batch::StationFilesCommand localised = *files;
    // The settings shared by the files sit in each, so the language and the progress line use that
    // member.
    localised.each.language = languageOfEnvironment();
    std::optional<batch::ProgressLine> shown;
    batch::ProgressLine* const line = progressLine(shown, localised.each, "");
    return batch::runStationFilesCommand(localised, messagesOf(line), line);
  }
  if (const auto* plot = std::get_if<batch::PlotCommand>(&command)) {
    batch::PlotCommand localised = *plot;
    localised.stations.language = languageOfEnvironment();
    // No progress line from here on; these runners get std::cerr itself.
    return batch::runPlotCommand(localised, std::cerr);
  }
  if (const auto* data = std::get_if<batch::DataFileCommand>(&command)) {
    batch::DataFileCommand localised = *data;
    localised.language = languageOfEnvironment();
    return batch::runDataFileCommand(localised, std::cout, std::cerr);
  }
  if (const auto* harmonics = std::get_if<batch::HarmonicsCommand>(&command)) {
    batch::HarmonicsCommand localised = *harmonics;
    localised.language = languageOfEnvironment();
    return batch::runHarmonicsCommand(localised, std::cout, std::cerr);
  }
  // Falls through to the last return: a usage error prints its message first, while
  // InteractiveCommand gets the same status without one.
  if (const auto* error = std::get_if<UsageError>(&command)) {
    // The parser's messages are in English, and so is the line after them.
    std::cerr << batch::BatchMessages(batch::Language::english).usageError(error->message) << '\n';
  }
  return batch::kUsageError;  // the interactive program is not a command to run here
}

}  // namespace ondrava::app
