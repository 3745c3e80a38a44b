#pragma once

#include <string>
#include <vector>

#include "mathematics/regression.hpp"
#include "mathematics/statistics.hpp"

// The result lines of the data-file tools, in code page 866. A value that
// is not defined is written as asterisks, and a short note says why.
namespace ondrava::mathematics {

// "Файл считан: N=" and the count in five columns.
std::string countLine(int count);

// The title and nine lines of a 24-character label and the value in G15.6.
std::vector<std::string> statisticsLines(const Statistics& statistics);

// The title, A and B with their errors, the correlation with its error and
// the standard error of the regression.
std::vector<std::string> regressionLines(const Regression& regression);

}  // namespace ondrava::mathematics
