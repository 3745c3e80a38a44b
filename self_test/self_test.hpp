#pragma once

#include <ostream>
#include <span>
#include <string>

#include "self_test/check_value.hpp"

// Evaluates the seawater library at published values and prints published
// against computed, so a user can trust a build on their own machine.
namespace ondrava::self_test {

// The largest difference from the published value that still passes: the
// stated tolerance, or half a unit of the last published digit but at least
// three single-precision steps of the value (none for a whole number).
double allowedDifference(const PublishedValue& published);

struct CheckOutcome {
  double computed;
  bool passed;
};

CheckOutcome evaluate(const CheckValue& check);

// One line of the table: quantity, inputs, published and computed to the
// published digits, and "ok" or "FAILED".
std::string checkLine(const CheckValue& check, const CheckOutcome& outcome);

// Prints a header, a line per check and a summary line. True only when
// every check passed.
bool runSelfTest(std::span<const CheckValue> checks, std::ostream& out);

}  // namespace ondrava::self_test
