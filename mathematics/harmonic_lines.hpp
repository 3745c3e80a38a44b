#pragma once

#include <string>
#include <vector>

#include "mathematics/harmonic_analysis.hpp"

// The results of a harmonic analysis as lines: in code page 866 for the
// results window and the fixed table, in ASCII for the CSV table.
namespace ondrava::mathematics {

// For the results window, 50 columns: the constituents whose signal is at
// least twice their noise, one line each, then the names of the others,
// Z0, the variance explained and the phase convention.
std::vector<std::string> harmonicScreenLines(const HarmonicAnalysis& analysis);

// Every constituent with its speed and signal-to-noise ratio, then the same
// closing lines.
std::vector<std::string> harmonicTableLines(const HarmonicAnalysis& analysis);

// The table as CSV: notes beginning with "#", a header row naming the
// columns with their units, Z0 and then every constituent.
std::vector<std::string> harmonicCsvLines(const HarmonicAnalysis& analysis);

// Why nothing was computed, in Russian; no lines for an analysis done.
std::vector<std::string> harmonicProblemLines(const HarmonicAnalysis& analysis);

}  // namespace ondrava::mathematics
