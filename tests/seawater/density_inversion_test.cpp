#include "seawater/density_inversion.hpp"

#include <gtest/gtest.h>

#include "seawater/equation_of_state.hpp"
#include "tests/seawater/reference_table.hpp"

namespace ondrava::seawater {
namespace {

class DensityInversion : public ::testing::Test {
 protected:
  void SetUp() override { resetSalinityFromDensityStart(); }
  void TearDown() override { resetSalinityFromDensityStart(); }
};

TEST_F(DensityInversion, SalinityStartsFromThePreviousAnswer) {
  int iterations = 0;
  const float first = salinityFromDensity(0, 1028.106f, 0, 0.001f, 10, iterations);
  EXPECT_NEAR(first, 35.0f, 0.001f);
  EXPECT_EQ(iterations, 3);
  const float second = salinityFromDensity(0, 1028.106f, 0, 0.001f, 10, iterations);
  EXPECT_EQ(iterations, 1);
  EXPECT_NEAR(second, first, 0.001f);
}

TEST_F(DensityInversion, SalinityStartCarriesOverWhateverTheNextInputs) {
  int iterations = 0;
  salinityFromDensity(0, 1028.106f, 0, 0.001f, 10, iterations);
  // A single step from the carried 35 psu toward a fresher target.
  const float oneStep = salinityFromDensity(10, 1010.0f, 0, 0.001f, 1, iterations);
  EXPECT_EQ(iterations, 1);
  resetSalinityFromDensityStart();
  const float fromFresh = salinityFromDensity(10, 1010.0f, 0, 0.001f, 1, iterations);
  EXPECT_NE(oneStep, fromFresh);
  // The unfinished step is the start of the next call, which resumes there.
  const float resumed = salinityFromDensity(10, 1010.0f, 0, 0.001f, 10, iterations);
  EXPECT_NEAR(density(resumed, 10, 0), 1010.0f, 2e-3f);
}

TEST_F(DensityInversion, TemperatureStartsFrom15EveryCall) {
  for (int call = 0; call < 2; ++call) {
    int iterations = 0;
    EXPECT_NEAR(temperatureFromDensity(35, 1023.343f, 0, 0.001f, 10, iterations), 25.0f, 0.001f);
    EXPECT_EQ(iterations, 4);
  }
}

TEST_F(DensityInversion, UnreachableTargetRunsToTheLimit) {
  int iterations = 0;
  temperatureFromDensity(35, 1030.0f, 0, 0.001f, 10, iterations);
  EXPECT_EQ(iterations, 10);
}

TEST_F(DensityInversion, AtLeastOneStepIsTakenWhateverTheLimit) {
  for (const int limit : {0, -3}) {
    int iterations = 0;
    temperatureFromDensity(35, 1023.343f, 0, 0.001f, limit, iterations);
    EXPECT_EQ(iterations, 1);
    salinityFromDensity(0, 1028.106f, 0, 0.001f, limit, iterations);
    EXPECT_EQ(iterations, 1);
  }
}

TEST_F(DensityInversion, RecoverTheStateThatGaveTheDensity) {
  std::vector<Reference> table;
  for (const float s : {5.0f, 20.0f, 34.5f, 40.0f}) {
    for (const float t : {8.0f, 20.0f, 30.0f}) {  // well above the maximum density
      for (const float p : {0.0f, 2000.0f, 8000.0f}) {
        const float rho = density(s, t, p);
        int iterations = 0;
        table.push_back(
            {call("salinityFromDensity", {t, rho, p}), salinityFromDensity(t, rho, p, 1e-4f, 20, iterations), s, 1e-3});
        table.push_back({call("temperatureFromDensity", {s, rho, p}),
                         temperatureFromDensity(s, rho, p, 1e-4f, 20, iterations), t, 3e-3});
      }
    }
  }
  expectAllWithin(table);
}

}  // namespace
}  // namespace ondrava::seawater
