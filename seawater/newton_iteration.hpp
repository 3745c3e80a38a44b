#pragma once

#include <cmath>

namespace ondrava::seawater {

// The end of an iteration. `converged` is what the count cannot tell: a run
// that met the tolerance on its last allowed step and one stopped by the
// limit both take `limit` steps.
struct NewtonResult {
  float value;     // the last iterate
  int iterations;  // steps taken, 1 to the limit
  bool converged;  // the last step changed the iterate by no more than the tolerance
};

// Repeats x = step(x) from the start value until a step changes x by no more
// than the tolerance, the limit is reached, or a step gives a value that is
// not finite, which no further step could mend. At least one step is always
// taken, so the count is 1 even for a limit of 0 or below.
// start: the first iterate, in the unit of x
// tolerance: largest change of x, in its unit, in a step that ends the iteration
// limit: most steps to take
// step: the Newton step, from one iterate to the next
template <class Step>
NewtonResult iterateNewton(float start, float tolerance, int limit, Step step) {
  NewtonResult result{start, 0, false};
  while (true) {
    ++result.iterations;
    const float next = step(result.value);
    const double change = std::fabs(static_cast<double>(next) - result.value);
    result.value = next;
    if (!std::isfinite(next)) return result;
    result.converged = tolerance >= change;
    if (result.converged || result.iterations >= limit) return result;
  }
}

}  // namespace ondrava::seawater
