#pragma once

#include <fstream>
#include <istream>
#include <ostream>
#include <string>

#include "batch/batch_messages.hpp"

namespace ondrava::batch {

// The input of a command: standard input for "-", otherwise the file,
// opened into `file`. A pipe is a fine input here (a script's process
// substitution); a folder is not. Null, with the message written, when it
// cannot be read.
std::istream* openCommandInput(const std::string& path, std::ifstream& file, const BatchMessages& say,
                               std::ostream& messages);

// Whether writing the output would destroy the input: one file by its
// device and inode, "-" standing for standard output and standard input (a
// file either is redirected to or from).
bool destroysInput(const std::string& output, const std::string& input);

}  // namespace ondrava::batch
