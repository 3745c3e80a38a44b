/*
 * Turns the values of a plot into axis ends, a round tick step and label texts: include gathers
 * the range, stepFor picks the step, roundedOut widens the range to it.
 */
#include "plots/axis_steps.hpp"

#include <algorithm>
#include <cmath>

#include "text/number_format.hpp"

namespace ondrava::plots {

void include(Range& range, std::span<const float> values) {
  for (const float value : values) {
    if (!std::isfinite(value)) continue;
    range.low = std::min(range.low, double(value));
    range.high = std::max(range.high, double(value));
  }
}

Step stepFor(Range range, int parts) {
  const double span = range.high - range.low;
  // A single value or an empty range has no positive span and gets a step of 0.1.
  const double rough = span > 0.0 ? span / parts : 0.1;
  const double power = std::floor(std::log10(rough));
  const double unit = std::pow(10.0, power);
  const double mantissa = rough / unit;
  // For 33 to 35.4 in 6 parts, rough is 0.4 and mantissa 4, so the step is 0.5 with one decimal;
  // roundedOut then gives 33 to 35.5.
  const double size = (mantissa < 1.5 ? 1.0 : mantissa < 3.5 ? 2.0 : mantissa < 7.5 ? 5.0 : 10.0) * unit;
  // The 1e-9 keeps a logarithm a hair under a whole number from adding a decimal.
  return {size, static_cast<int>(std::max(0.0, -std::floor(std::log10(size) + 1e-9)))};
}

Range roundedOut(Range range, Step step) {
  Range out = {std::floor(range.low / step.size) * step.size, std::ceil(range.high / step.size) * step.size};
  // Happens when a single value lies on a multiple of the step: 5 with step 0.1 becomes 4.9 to
  // 5.1.
  if (out.high <= out.low) {
    out.low -= step.size;
    out.high += step.size;
  }
  return out;
}

std::string labelNumber(double value, int decimals) {
  std::string field = text::formatF(value, 24, decimals, 0, text::ZeroSign::dropped);
  field.erase(0, field.find_first_not_of(' '));
  if (field.ends_with('.')) field.pop_back();  // F24.0 writes "5."
  return field;
}

}  // namespace ondrava::plots
