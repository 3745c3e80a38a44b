#pragma once

#include <optional>
#include <span>

namespace ondrava::mathematics {

// The statistics of a sample. A value the sample does not define is empty:
// the variance and what depends on it below two values, skewness and
// kurtosis when all values are equal, the coefficient of variation for a
// zero mean.
struct Statistics {
  int count = 0;
  std::optional<float> mean;
  std::optional<float> meanError;  // standard error of the mean, s / sqrt(n)
  std::optional<float> variance;   // unbiased
  std::optional<float> standardDeviation;
  std::optional<float> skewness;
  std::optional<float> kurtosis;   // excess over the normal distribution
  std::optional<float> variation;  // s / mean, a ratio
  std::optional<float> u3;         // reference for judging the skewness
  std::optional<float> u4;         // reference for judging the kurtosis
};

Statistics computeStatistics(std::span<const float> x);

}  // namespace ondrava::mathematics
