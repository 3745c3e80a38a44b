#pragma once

#include <optional>
#include <span>

namespace ondrava::mathematics {

// The straight line Y = A + B*X through a set of pairs. A value the pairs
// do not define is empty: the line below two pairs and when the x do not
// differ, its errors below three pairs, the correlation when all x or all y
// are equal.
struct Regression {
  int count = 0;
  std::optional<float> a;
  std::optional<float> b;
  std::optional<float> aError;
  std::optional<float> bError;
  std::optional<float> correlation;
  std::optional<float> correlationError;
  std::optional<float> standardError;  // of the regression, the spread about the line
};

// x and y of the same length.
Regression computeRegression(std::span<const float> x, std::span<const float> y);

}  // namespace ondrava::mathematics
