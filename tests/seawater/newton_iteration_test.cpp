#include "seawater/newton_iteration.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace ondrava::seawater {
namespace {

// x = x/2 from 1 changes x by 0.5, 0.25, 0.125, ... per step.
float halve(float x) { return x / 2; }

TEST(NewtonIteration, ConvergedTellsTheLastAllowedStepFromTheLimit) {
  struct Case {
    float tolerance;
    int limit;
    int iterations;
    bool converged;
  };
  const Case cases[] = {
      {0.125f, 10, 3, true},  // met below the limit
      {0.125f, 3, 3, true},   // met on the last allowed step
      {0.1f, 3, 3, false},    // stopped by the limit
      {0.1f, 0, 1, false},    // one step whatever the limit
  };
  for (const Case& c : cases) {
    const NewtonResult r = iterateNewton(1.0f, c.tolerance, c.limit, halve);
    EXPECT_EQ(r.iterations, c.iterations) << c.tolerance << " " << c.limit;
    EXPECT_EQ(r.converged, c.converged) << c.tolerance << " " << c.limit;
    EXPECT_EQ(r.value, std::ldexp(1.0f, -c.iterations));
  }
}

TEST(NewtonIteration, StopsAtOnceOnAStepThatIsNotFinite) {
  for (const float broken : {NAN, INFINITY, -INFINITY}) {
    int steps = 0;
    const NewtonResult r = iterateNewton(1.0f, 1e-6f, 10, [&](float x) { return ++steps == 2 ? broken : x + 1; });
    EXPECT_EQ(r.iterations, 2) << broken;
    EXPECT_FALSE(r.converged) << broken;
    EXPECT_FALSE(std::isfinite(r.value)) << broken;
  }
}

}  // namespace
}  // namespace ondrava::seawater
