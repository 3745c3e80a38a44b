#pragma once

#include <ostream>
#include <string>

#include "batch/batch_messages.hpp"
#include "mathematics/data_file.hpp"

namespace ondrava::batch {

// Statistics (single values) or a linear regression (pairs) of a data
// file, from the command line. The path is in the locale's encoding; "-" is
// standard input.
struct DataFileCommand {
  mathematics::Record record = mathematics::Record::singleValue;
  std::string input = "-";
  Language language = Language::english;
};

// Writes the lines of the Mathematics item (UTF-8) to `out`, the stream of
// standard output, and failures to `messages`; returns the exit status. An
// input that is the file standard output goes to is refused.
int runDataFileCommand(const DataFileCommand& command, std::ostream& out, std::ostream& messages);

}  // namespace ondrava::batch
