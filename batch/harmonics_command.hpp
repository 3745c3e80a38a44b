#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "batch/batch_messages.hpp"
#include "mathematics/tidal_constituents.hpp"

namespace ondrava::batch {

// The harmonic analysis of a time series, from the command line. Paths are
// in the locale's encoding; "-" is standard input.
struct HarmonicsCommand {
  std::string input = "-";
  std::vector<const mathematics::Constituent*> constituents;  // none: those the record resolves
  bool csv = false;
  std::string residuals;  // the file of t, value, fitted and residual; empty for none
  Language language = Language::english;
};

// Writes the table (UTF-8) to `out`, the residuals to their file and
// failures to `messages`; returns the exit status.
int runHarmonicsCommand(const HarmonicsCommand& command, std::ostream& out, std::ostream& messages);

}  // namespace ondrava::batch
