#include "mathematics/statistics.hpp"

#include <cmath>

namespace ondrava::mathematics {

Statistics computeStatistics(std::span<const float> x) {
  Statistics result;
  const int count = static_cast<int>(x.size());
  result.count = count;
  if (count == 0) return result;
  const double n = count;
  double sum = 0;
  for (const float v : x) sum += v;
  const double mean = sum / n;
  result.mean = static_cast<float>(mean);
  // U3 is defined from one value on, U4 from two.
  result.u3 = static_cast<float>(std::sqrt(6 * (n - 1) / ((n + 1) * (n + 3))));
  if (count < 2) return result;
  result.u4 = static_cast<float>(std::sqrt(24 * n * (n - 2) * (n - 3) / ((n - 1) * (n - 1) * (n + 3) * (n + 5))));

  // Central moments from the deviations: taken from raw moments they cancel
  // away most digits once the mean is large against the spread (salinities
  // of 35 +- 0.01 lose the kurtosis entirely). Equal values deviate by
  // exactly zero, since the sum of up to 2^29 equal floats is exact.
  double sum2 = 0, sum3 = 0, sum4 = 0;
  for (const float v : x) {
    const double d = v - mean;
    const double d2 = d * d;
    sum2 += d2;
    sum3 += d2 * d;
    sum4 += d2 * d2;
  }
  const double mu2 = sum2 / n;
  const double variance = mu2 * n / (n - 1);
  const double s = std::sqrt(variance);
  result.variance = static_cast<float>(variance);
  result.standardDeviation = static_cast<float>(s);
  result.meanError = static_cast<float>(s / std::sqrt(n));
  if (mu2 > 0) {
    result.skewness = static_cast<float>(sum3 / n / std::pow(mu2, 1.5));
    result.kurtosis = static_cast<float>(sum4 / n / (mu2 * mu2) - 3);
  }
  if (*result.mean != 0.0f) result.variation = static_cast<float>(s / mean);
  return result;
}

}  // namespace ondrava::mathematics
