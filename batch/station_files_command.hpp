#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "batch/station_command.hpp"

namespace ondrava::batch {

// Many station files in one run, each into its own table in a folder:
// FOLDER/NAME.out (.csv with CSV, .nc with netCDF) for an input named NAME.
struct StationFilesCommand {
  StationCommand each;  // the choices of every file; its input and output are set for each
  std::vector<std::string> inputs;
  std::string outputFolder;
};

// The output of an input in the folder.
std::string outputInFolder(const StationFilesCommand& command, const std::string& input);

// Runs the station command on every input in order, each with its own
// messages after a line naming it, then a summary of every file's end
// unless quiet; returns the worst exit status of the files. The folder is
// made when missing; two inputs of one name are refused before any runs.
// A progress line says which file of how many is read.
int runStationFilesCommand(const StationFilesCommand& command, std::ostream& messages, ProgressLine* line = nullptr);

}  // namespace ondrava::batch
