#include <gtest/gtest.h>

#include "seawater/seawater.hpp"
#include "tests/seawater/reference_table.hpp"

namespace ondrava::seawater {
namespace {

// With an unreachable target, which runs to the limit.
TEST(DensityInversion, CheckValues) { expectAllWithin(publishedCheckValues(self_test::CheckTopic::densityInversion)); }

TEST(DensityInversion, SalinityStartsFromThePreviousAnswer) {
  SalinityFromDensity salinity;
  const IteratedSalinity first = salinity.solve(0, 1028.106f, 0, 0.001f, 10);
  EXPECT_NEAR(first.salinity, 35.0f, 0.001f);
  EXPECT_EQ(first.iterations, 3);
  const IteratedSalinity second = salinity.solve(0, 1028.106f, 0, 0.001f, 10);
  EXPECT_EQ(second.iterations, 1);
  EXPECT_NEAR(second.salinity, first.salinity, 0.001f);
}

TEST(DensityInversion, SalinityStartCarriesOverWhateverTheNextInputs) {
  SalinityFromDensity used;
  SalinityFromDensity fresh;
  used.solve(0, 1028.106f, 0, 0.001f, 10);
  // A single step toward a fresher target, from the carried 35 psu and from
  // the initial 25.
  EXPECT_NE(used.solve(10, 1010.0f, 0, 0.001f, 1).salinity, fresh.solve(10, 1010.0f, 0, 0.001f, 1).salinity);
}

// A call whose answer is not finite or did not meet the tolerance leaves the
// next call to start afresh, so an ordinary call after it is unharmed.
TEST(DensityInversion, SalinityStartIsNotCarriedFromAFailedSearch) {
  struct Case {
    float temperature, targetDensity;
    int iterationLimit;
  };
  const Case cases[] = {
      {0, 1e30f, 10},          // overflows
      {1e20f, 1028.106f, 10},  // NaN from the first step
      {0, -1e6f, 10},          // a wild iterate at the limit
      {10, 1010.0f, 1},        // an unfinished step
  };
  for (const Case& c : cases) {
    SalinityFromDensity salinity;
    salinity.solve(c.temperature, c.targetDensity, 0, 0.001f, c.iterationLimit);
    const IteratedSalinity next = salinity.solve(0, 1028.106f, 0, 0.001f, 10);
    EXPECT_NEAR(next.salinity, 35.0f, 0.001f) << "after T=" << c.temperature << " target " << c.targetDensity;
    EXPECT_EQ(next.iterations, 3) << "after T=" << c.temperature << " target " << c.targetDensity;
  }
}

TEST(DensityInversion, TemperatureStartsFrom15EveryCall) {
  for (int call = 0; call < 2; ++call) {
    const IteratedTemperature t = temperatureFromDensity(35, 1023.343f, 0, 0.001f, 10);
    EXPECT_NEAR(t.temperature, 25.0f, 0.001f);
    EXPECT_EQ(t.iterations, 4);
  }
}

TEST(DensityInversion, AtLeastOneStepIsTakenWhateverTheLimit) {
  for (const int limit : {0, -3}) {
    EXPECT_EQ(temperatureFromDensity(35, 1023.343f, 0, 0.001f, limit).iterations, 1);
    EXPECT_EQ(SalinityFromDensity().solve(0, 1028.106f, 0, 0.001f, limit).iterations, 1);
  }
}

TEST(DensityInversion, RecoverTheStateThatGaveTheDensity) {
  SalinityFromDensity salinity;
  std::vector<Reference> table;
  for (const float s : {5.0f, 20.0f, 34.5f, 40.0f}) {
    for (const float t : {8.0f, 20.0f, 30.0f}) {  // well above the maximum density
      for (const float p : {0.0f, 2000.0f, 8000.0f}) {
        const float rho = density(s, t, p);
        table.push_back(
            {call("salinityFromDensity", {t, rho, p}), salinity.solve(t, rho, p, 1e-4f, 20).salinity, s, 1e-3});
        table.push_back({call("temperatureFromDensity", {s, rho, p}),
                         temperatureFromDensity(s, rho, p, 1e-4f, 20).temperature, t, 3e-3});
      }
    }
  }
  expectAllWithin(table);
}

}  // namespace
}  // namespace ondrava::seawater
