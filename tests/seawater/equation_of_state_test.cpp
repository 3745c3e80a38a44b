#include <gtest/gtest.h>

#include <cmath>

#include "seawater/seawater.hpp"
#include "tests/seawater/reference_table.hpp"

namespace ondrava::seawater {
namespace {

// The published values, with the EOS-80 check table of UNESCO 1983, p. 19.
TEST(EquationOfState, CheckValues) {
  std::vector<Reference> table = publishedCheckValues(self_test::CheckTopic::equationOfState);
  table.push_back({"anomaly(35, 0, 10000)", specificVolumes(35, 0, 10000).anomaly, 0, 1e-10});
  expectAllWithin(table);
}

// The reference column v(35,0,P) of the anomaly is built from the rounded
// modulus 21582.27 + (3.35941 + 5.032e-5·Pb)·Pb; it must stay within the
// seventh digit of the full equation of state at every depth.
TEST(EquationOfState, AnomalyOfStandardSeaWaterStaysNearZero) {
  std::vector<Reference> table;
  for (float p = 0; p <= 10000; p += 500) {
    table.push_back({call("anomaly", {35, 0, p}), specificVolumes(35, 0, p).anomaly, 0, 3e-10});
  }
  expectAllWithin(table);
}

TEST(EquationOfState, AtTheSurfaceInSituValuesAreCopiesOfTheSurfaceValues) {
  for (const float s : {0.0f, 12.5f, 35.0f, 41.0f}) {
    for (const float t : {-2.0f, 4.0f, 17.3f, 38.0f}) {
      const auto d = densityState(s, t, 0);
      EXPECT_EQ(d.inSituDensity, d.surfaceDensity) << s << " " << t;
      EXPECT_EQ(d.sigma, d.surfaceSigma) << s << " " << t;
      const auto v = specificVolumes(s, t, 0);
      EXPECT_EQ(v.specificVolume, v.surfaceVolume) << s << " " << t;
      EXPECT_EQ(v.anomaly, v.surfaceReferenceAnomaly) << s << " " << t;
    }
  }
}

TEST(EquationOfState, TinyPressureTakesThePressureBranchButBarelyMoves) {
  const auto surface = densityState(35, 10, 0);
  const auto tiny = densityState(35, 10, 1e-6f);
  EXPECT_NEAR(tiny.inSituDensity, surface.inSituDensity, 2e-4);
  EXPECT_EQ(tiny.surfaceDensity, surface.surfaceDensity);
}

TEST(EquationOfState, NegativeSalinityGivesAFiniteDensity) {
  EXPECT_TRUE(std::isfinite(densityState(-1, 10, 0).inSituDensity));
  EXPECT_TRUE(std::isfinite(densityState(-1, 10, 1000).inSituDensity));
}

TEST(EquationOfState, SigmaAndConventionalVolumeAreInverses) {
  std::vector<Reference> table;
  for (float sigma = -5; sigma <= 70; sigma += 2.5f) {
    const float back = sigmaFromConventionalVolume(conventionalVolumeFromSigma(sigma));
    table.push_back({call("sigma round trip", {sigma}), back, sigma, 5e-5});
  }
  expectAllWithin(table);
}

}  // namespace
}  // namespace ondrava::seawater
