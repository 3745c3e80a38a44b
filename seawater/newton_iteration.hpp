#pragma once

#include <cmath>

namespace ondrava::seawater {

// Repeats x = step(x) from the start value until a step changes x by no more
// than the tolerance or the limit is reached. At least one step is always
// taken, so the count is 1 even for a limit of 0 or below. Returns the last
// iterate; a NaN step never satisfies the tolerance and runs to the limit.
template <class Step>
float iterateNewton(float start, float tolerance, int limit, int& iterations, Step step) {
  float x = start;
  iterations = 0;
  while (true) {
    ++iterations;
    const float next = step(x);
    const double change = std::fabs(static_cast<double>(next) - x);
    x = next;
    if (tolerance >= change || iterations >= limit) return x;
  }
}

}  // namespace ondrava::seawater
