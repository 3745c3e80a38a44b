#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <string>
#include <vector>

#include "self_test/check_values.hpp"
#include "self_test/self_test.hpp"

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

// The published check values of a topic, the table the self-test prints,
// each within the difference the self-test allows it. Rows the tests alone
// check may be added.
inline std::vector<Reference> publishedCheckValues(self_test::CheckTopic topic) {
  std::vector<Reference> table;
  for (const self_test::CheckValue& check : self_test::checkValuesOf(topic)) {
    table.push_back({std::string(check.quantity) + " at " + std::string(check.inputs), check.compute(),
                     check.published.value, self_test::allowedDifference(check.published)});
  }
  return table;
}

// Fails once for the whole table, naming the worst value out of tolerance.
// A tolerance of 0 asks for the exact value.
inline void expectAllWithin(const std::vector<Reference>& table) {
  const Reference* worst = nullptr;
  double worstExcess = 0.0;
  int failures = 0;
  for (const Reference& row : table) {
    const double difference = std::fabs(row.actual - row.expected);
    // Written so that a NaN fails.
    if (difference <= row.tolerance) continue;
    const double excess = std::isnan(difference) ? INFINITY : difference / row.tolerance;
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
