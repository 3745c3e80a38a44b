#pragma once

#include <cmath>
#include <span>
#include <string>

namespace ondrava::plots {

// The ends of what an axis shows; empty until a value is included.
struct Range {
  double low = HUGE_VAL;
  double high = -HUGE_VAL;
  bool empty() const { return !(high >= low); }
};

// Widens the range to the finite values of a column.
void include(Range& range, std::span<const float> values);

// A step of 1, 2 or 5 times a power of ten that divides the range into
// about `parts` parts, and the decimals its multiples need.
struct Step {
  double size = 1.0;
  int decimals = 0;
};
Step stepFor(Range range, int parts);

// The range widened to whole steps; a single value gets a step either side.
Range roundedOut(Range range, Step step);

// A number as a label: fixed point with the decimals, no sign on a zero.
std::string labelNumber(double value, int decimals);

}  // namespace ondrava::plots
