#include "app/run_command.hpp"

#include <cstdlib>
#include <iostream>

#include "batch/exit_status.hpp"
#include "self_test/check_values.hpp"
#include "self_test/self_test.hpp"
#include "ui/version.hpp"

namespace ondrava::app {
namespace {

batch::Language languageOfEnvironment() {
  return batch::messageLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

int printed(std::ostream& out) { return out ? batch::kProcessed : batch::kWriteFailure; }

}  // namespace

int runCommand(const Command& command) {
  if (std::holds_alternative<HelpCommand>(command)) return printed(std::cout << usageText() << std::flush);
  if (std::holds_alternative<VersionCommand>(command))
    return printed(std::cout << "ondrava " ONDRAVA_VERSION << std::endl);
  if (std::holds_alternative<SelfTestCommand>(command)) {
    const bool passed = self_test::runSelfTest(self_test::builtInCheckValues(), std::cout);
    std::cout.flush();
    if (!std::cout) return batch::kWriteFailure;
    return passed ? batch::kProcessed : batch::kReadFailure;
  }
  if (const auto* stations = std::get_if<batch::StationCommand>(&command)) {
    batch::StationCommand localised = *stations;
    localised.language = languageOfEnvironment();
    return batch::runStationCommand(localised, std::cerr);
  }
  if (const auto* files = std::get_if<batch::StationFilesCommand>(&command)) {
    batch::StationFilesCommand localised = *files;
    localised.each.language = languageOfEnvironment();
    return batch::runStationFilesCommand(localised, std::cerr);
  }
  if (const auto* plot = std::get_if<batch::PlotCommand>(&command)) {
    batch::PlotCommand localised = *plot;
    localised.stations.language = languageOfEnvironment();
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
  if (const auto* error = std::get_if<UsageError>(&command)) {
    // The parser's messages are in English, and so is the line after them.
    std::cerr << batch::BatchMessages(batch::Language::english).usageError(error->message) << '\n';
  }
  return batch::kUsageError;  // the interactive program is not a command to run here
}

}  // namespace ondrava::app
