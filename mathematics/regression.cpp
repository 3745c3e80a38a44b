/*
 * Fits the line from sums gathered in one pass in double precision, then makes a second pass over
 * the residuals for the errors. The result is filled in stages, and each early return leaves the
 * later values empty.
 */
#include "mathematics/regression.hpp"

#include <algorithm>
#include <cmath>

namespace ondrava::mathematics {
namespace {

bool allEqual(std::span<const float> values) {
  return std::ranges::all_of(values, [&](float v) { return v == values.front(); });
}

}  // namespace

Regression computeRegression(std::span<const float> x, std::span<const float> y) {
  Regression result;
  const int count = static_cast<int>(x.size());
  result.count = count;
  if (count < 2) return result;
  if (allEqual(x)) return result;
  const double n = count;
  double sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
  for (int i = 0; i < count; ++i) {
    const double xi = x[i];
    const double yi = y[i];
    sx += xi;
    sy += yi;
    sxy += xi * yi;
    sxx += xi * xi;
    syy += yi * yi;
  }
  // D is n times the sum of the squared deviations of x. For (0,1), (1,3), (2,5) it is 3*5 - 3*3 =
  // 6, giving b = (3*13 - 3*9) / 6 = 2 and a = (5*9 - 3*13) / 6 = 1.
  const float d = static_cast<float>(n * sxx - sx * sx);
  // Nearly equal x can cancel D away, and a spread beyond single precision
  // makes it infinite: no line then rather than a wrong one.
  if (!(d > 0) || !std::isfinite(d)) return result;
  const float b = static_cast<float>((n * sxy - sx * sy) / d);
  const float a = static_cast<float>((sxx * sy - sx * sxy) / d);
  result.a = a;
  result.b = b;
  const double spreads = (syy - sy * sy / n) * (sxx - sx * sx / n);
  // Rounding can bring the product to zero or below even when the y differ; the test keeps it out
  // of the root and the division.
  if (!allEqual(y) && spreads > 0) {
    const auto r = static_cast<float>((sxy - sx * sy / n) / std::sqrt(spreads));
    result.correlation = r;
    result.correlationError = static_cast<float>(0.67 * (1 - double(r) * r) / std::sqrt(n - 1));
  }
  if (count < 3) return result;
  double residuals = 0;
  for (int i = 0; i < count; ++i) {
    const double e = double(y[i]) - a - double(b) * x[i];
    residuals += e * e;
  }
  // Two degrees of freedom went into a and b, hence at least three pairs.
  const double s2 = residuals / (n - 2);
  result.standardError = static_cast<float>(std::sqrt(s2));
  result.aError = static_cast<float>(std::sqrt(s2 * sxx / d));
  result.bError = static_cast<float>(std::sqrt(n * s2 / d));
  return result;
}

}  // namespace ondrava::mathematics
