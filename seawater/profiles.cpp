/*
 * Takes slopes between neighbouring levels and spreads interval values back onto levels, working
 * in double and rounding each result once.
 */
#include "seawater/seawater.hpp"

namespace ondrava::seawater {

void profileDerivative(const float x[], const float y[], int count, float slopes[]) {
  for (int i = 0; i + 1 < count; ++i) {
    slopes[i] = static_cast<float>((static_cast<double>(y[i + 1]) - y[i]) / (static_cast<double>(x[i + 1]) - x[i]));
  }
}

void levelsFromMidpoints(const float intervals[], int count, float levels[]) {
  if (count < 2) return;
  levels[0] = intervals[0];
  for (int k = 1; k + 1 < count; ++k) {
    levels[k] = static_cast<float>((static_cast<double>(intervals[k - 1]) + intervals[k]) / 2.0);
  }
  // Intervals 2 and 4 give levels 2, 3, 3: the last repeats the mean, not the interval 4.
  levels[count - 1] = levels[count - 2];
}

}  // namespace ondrava::seawater
