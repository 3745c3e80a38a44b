#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "batch/data_file_command.hpp"
#include "batch/harmonics_command.hpp"
#include "batch/plot_command.hpp"
#include "batch/station_command.hpp"
#include "batch/station_files_command.hpp"
#include "ui/settings.hpp"

namespace ondrava::app {

// The interactive program, without arguments or with --journal FILE.
struct InteractiveCommand {
  std::string journal;  // where the results shown are appended too; empty for none
};
struct HelpCommand {};
struct VersionCommand {};
struct SelfTestCommand {};
struct UsageError {
  std::string message;
};

using Command = std::variant<InteractiveCommand, HelpCommand, VersionCommand, SelfTestCommand, batch::StationCommand,
                             batch::StationFilesCommand, batch::PlotCommand, batch::DataFileCommand,
                             batch::HarmonicsCommand, UsageError>;

// The arguments after the program's name, in the manner of Unix tools:
// long options with "=" or a separate value, "-o FILE", "-" for standard
// input or output, "--" ends the options. The settings give the defaults
// of the formula choices and the layout.
Command parseCommandLine(std::span<const std::string_view> arguments, const ui::Settings& defaults);

// What --help prints.
std::string usageText();

}  // namespace ondrava::app
