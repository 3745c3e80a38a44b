#include "self_test/self_test.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "text/number_format.hpp"
#include "text/result_line.hpp"

namespace ondrava::self_test {

namespace {

constexpr std::size_t kQuantityWidth = 35;
constexpr std::size_t kInputsWidth = 40;
constexpr int kNumberWidth = 15;
// How many single-precision steps a result may stand from a published value
// that has more digits than a float holds.
constexpr double kSinglePrecisionSteps = 3;

// The power of ten of the first significant digit in the 0.ddddE+xx form.
int exponentOf(double value) {
  return value == 0.0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
}

std::string number(double value, const PublishedValue& published) {
  switch (published.notation) {
    case Notation::fixed:
      return text::formatF(value, kNumberWidth, published.digits);
    case Notation::exponent:
      return text::formatE(value, kNumberWidth, published.digits);
    case Notation::whole:
      // A count that came out fractional must not be shown truncated.
      if (value != std::trunc(value)) return text::formatE(value, kNumberWidth, 7);
      return text::formatI(value, kNumberWidth);
  }
  return std::string(kNumberWidth, '*');
}

// The text and at least one blank, padded to the column's width.
std::string column(std::string_view text, std::size_t width) {
  std::string padded(text);
  padded.append(padded.size() < width ? width - padded.size() : 1, ' ');
  return padded;
}

std::string rightAligned(std::string_view text, std::size_t width) {
  return std::string(text.size() < width ? width - text.size() : 0, ' ') + std::string(text);
}

std::string summary(std::size_t failed, std::size_t total) {
  const char* values = total == 1 ? " check value" : " check values";
  text::ResultLine line;
  if (failed == 0) return line.text("all ").integer(static_cast<long long>(total)).text(values).text(" ok").str();
  return line.integer(static_cast<long long>(failed))
      .text(" of ")
      .integer(static_cast<long long>(total))
      .text(values)
      .text(" FAILED")
      .str();
}

}  // namespace

double allowedDifference(const PublishedValue& published) {
  if (published.statedTolerance) return *published.statedTolerance;
  // The library computes in single precision, as its formulas were
  // published for: a table printed to more digits than a float holds is
  // met within a few of its steps.
  const auto magnitude = static_cast<float>(std::fabs(published.value));
  const double floatSteps = kSinglePrecisionSteps * (std::nextafter(magnitude, INFINITY) - magnitude);
  switch (published.notation) {
    case Notation::fixed:
      return std::max(0.5 * std::pow(10.0, -published.digits), floatSteps);
    case Notation::exponent:
      return std::max(0.5 * std::pow(10.0, exponentOf(published.value) - published.digits), floatSteps);
    case Notation::whole:
      return 0.0;
  }
  return 0.0;
}

CheckOutcome evaluate(const CheckValue& check) {
  const double computed = check.compute();
  // Written so that a NaN fails.
  const bool passed = std::fabs(computed - check.published.value) <= allowedDifference(check.published);
  return {computed, passed};
}

std::string checkLine(const CheckValue& check, const CheckOutcome& outcome) {
  return column(check.quantity, kQuantityWidth) + column(check.inputs, kInputsWidth) +
         number(check.published.value, check.published) + ' ' + number(outcome.computed, check.published) + "  " +
         (outcome.passed ? "ok" : "FAILED");
}

bool runSelfTest(std::span<const CheckValue> checks, std::ostream& out) {
  out << column("quantity", kQuantityWidth) << column("inputs", kInputsWidth) << rightAligned("published", kNumberWidth)
      << ' ' << rightAligned("computed", kNumberWidth) << "  verdict\n";
  std::size_t failed = 0;
  for (const CheckValue& check : checks) {
    const CheckOutcome outcome = evaluate(check);
    if (!outcome.passed) ++failed;
    out << checkLine(check, outcome) << '\n';
  }
  out << summary(failed, checks.size()) << '\n';
  return failed == 0;
}

}  // namespace ondrava::self_test
