#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <string>
#include <vector>

namespace ondrava::seawater {

// One computed value against its reference, with the input that produced it.
struct Reference {
  std::string input;
  double actual;
  double expected;
  double tolerance;
};

// Describes a call, e.g. call("density", {35, 25, 10000}) is
// "density(35, 25, 10000)".
inline std::string call(const char* name, std::initializer_list<double> arguments) {
  std::string text = std::string(name) + "(";
  const char* separator = "";
  for (double argument : arguments) {
    char number[32];
    std::snprintf(number, sizeof number, "%s%.9g", separator, argument);
    text += number;
    separator = ", ";
  }
  return text + ")";
}

// Fails once for the whole table, naming the worst value out of tolerance.
inline void expectAllWithin(const std::vector<Reference>& table) {
  const Reference* worst = nullptr;
  double worstExcess = 0.0;
  int failures = 0;
  for (const Reference& row : table) {
    double excess = std::fabs(row.actual - row.expected) / row.tolerance;
    if (std::isnan(excess)) excess = INFINITY;
    if (excess <= 1.0) continue;
    ++failures;
    if (worst == nullptr || excess > worstExcess) {
      worst = &row;
      worstExcess = excess;
    }
  }
  if (worst != nullptr) {
    ADD_FAILURE() << std::setprecision(10) << failures << " of " << table.size() << " values out of tolerance; worst "
                  << worst->input << " = " << worst->actual << ", expected " << worst->expected << " ± "
                  << worst->tolerance << ", off by " << worst->actual - worst->expected;
  }
}

}  // namespace ondrava::seawater
