#include <gtest/gtest.h>

#include <cmath>

#include "seawater/seawater.hpp"
#include "tests/seawater/reference_table.hpp"

namespace ondrava::seawater {
namespace {

TEST(EquationOfState, CheckValues) {
  const auto d35_0 = densityState(35, 0, 0);
  const auto d0_0 = densityState(0, 0, 0);
  const auto d35_25 = densityState(35, 25, 10000);
  const auto v35_0 = specificVolumes(35, 0, 0);
  expectAllWithin({
      {"density(35, 0, 0)", d35_0.inSituDensity, 1028.106, 5e-4},
      {"sigma0(35, 0, 0)", d35_0.surfaceSigma, 28.106, 5e-4},
      {"sigma(35, 0, 0)", d35_0.sigma, 28.106, 5e-4},
      {"density(0, 0, 0)", d0_0.inSituDensity, 999.8426, 5e-5},
      {"sigma(0, 0, 0)", d0_0.sigma, -0.1574, 5e-5},
      {"density(35, 25, 10000)", d35_25.inSituDensity, 1062.538, 5e-4},
      {"sigma0(35, 25, 10000)", d35_25.surfaceSigma, 23.343, 5e-4},
      {"sigma(35, 25, 10000)", d35_25.sigma, 62.538, 5e-4},
      {"sigma(40, 40, 10000)", densityState(40, 40, 10000).sigma, 59.820, 5e-4},
      {"K(35, 0, 0)", secantBulkModulus(35, 0, 0).bulkModulus, 21582.27, 5e-3},
      {"K(0, 0, 0)", secantBulkModulus(0, 0, 0).bulkModulus, 19652.21, 5e-3},
      {"v(35, 0, 0)", v35_0.specificVolume, 9.72662e-4, 5e-10},
      {"conventional v(35, 0, 0)", v35_0.conventionalVolume, 72.662, 5e-4},
      {"conventional surface v(35, 0, 0)", v35_0.surfaceConventionalVolume, 72.662, 5e-4},
      {"v - v(35,0,0) at (35, 0, 0)", v35_0.surfaceReferenceAnomaly, 0, 1e-10},
      {"anomaly(35, 0, 0)", v35_0.anomaly, 0, 1e-10},
      {"anomaly(40, 40, 10000)", specificVolumes(40, 40, 10000).anomaly, 9.813e-6, 5e-10},
      {"anomaly(35, 0, 10000)", specificVolumes(35, 0, 10000).anomaly, 0, 1e-10},
      {"conventionalVolumeFromSigma(28.106)", conventionalVolumeFromSigma(28.106f), 72.66, 5e-3},
      // 72.66 is itself rounded, which moves σ by about 0.002.
      {"sigmaFromConventionalVolume(72.66)", sigmaFromConventionalVolume(72.66f), 28.106, 5e-3},
      {"conventionalVolumeFromSpecificVolume(0.000972662)", conventionalVolumeFromSpecificVolume(0.000972662f), 72.662,
       5e-4},
  });
}

// The published EOS-80 check table (UNESCO 1983, p. 19), to the precision of
// single-precision results.
TEST(EquationOfState, PublishedDensitiesAndVolumes) {
  struct Case {
    float s, t, p;
    double rho, volume;
  };
  const Case cases[] = {
      {0, 5, 0, 999.96675, 1.000033251e-3},    {0, 5, 10000, 1044.12802, 0.957736964e-3},
      {0, 25, 0, 997.04796, 1.00296078e-3},    {0, 25, 10000, 1037.90204, 0.963482064e-3},
      {35, 5, 0, 1027.67547, 0.973069835e-3},  {35, 5, 10000, 1069.48914, 0.935025857e-3},
      {35, 25, 0, 1023.34306, 0.977189409e-3}, {35, 25, 10000, 1062.53817, 0.941142660e-3},
  };
  std::vector<Reference> table;
  for (const Case& c : cases) {
    table.push_back({call("density", {c.s, c.t, c.p}), densityState(c.s, c.t, c.p).inSituDensity, c.rho, 2.5e-4});
    table.push_back(
        {call("specificVolume", {c.s, c.t, c.p}), specificVolumes(c.s, c.t, c.p).specificVolume, c.volume, 2.5e-10});
  }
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
