#pragma once

#include "app/command_line.hpp"

namespace ondrava::app {

// Runs a command of the command line other than the interactive program;
// returns the exit status.
int runCommand(const Command& command);

}  // namespace ondrava::app
