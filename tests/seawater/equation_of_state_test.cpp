#include "seawater/equation_of_state.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/seawater/reference_table.hpp"

namespace ondrava::seawater {
namespace {

struct DensityResult {
  float rho, surfaceDensity, surfaceSigma, sigma;
};

DensityResult densityAt(float s, float t, float p) {
  DensityResult r{};
  r.rho = density(s, t, p, r.surfaceDensity, r.surfaceSigma, r.sigma);
  return r;
}

struct VolumeResult {
  float v, surfaceVolume, surfaceConventional, surfaceReferenceAnomaly, conventional, anomaly;
};

VolumeResult volumeAt(float s, float t, float p) {
  VolumeResult r{};
  r.v = specificVolume(s, t, p, r.surfaceVolume, r.surfaceConventional, r.surfaceReferenceAnomaly, r.conventional,
                       r.anomaly);
  return r;
}

float modulusAt(float s, float t, float p) {
  float surfaceDensity = 0.0f;
  float modulus = 0.0f;
  secantBulkModulus(s, t, p, surfaceDensity, modulus);
  return modulus;
}

TEST(EquationOfState, CheckValues) {
  const auto d35_0 = densityAt(35, 0, 0);
  const auto d0_0 = densityAt(0, 0, 0);
  const auto d35_25 = densityAt(35, 25, 10000);
  const auto v35_0 = volumeAt(35, 0, 0);
  expectAllWithin({
      {"density(35, 0, 0)", d35_0.rho, 1028.106, 5e-4},
      {"sigma0(35, 0, 0)", d35_0.surfaceSigma, 28.106, 5e-4},
      {"sigma(35, 0, 0)", d35_0.sigma, 28.106, 5e-4},
      {"density(0, 0, 0)", d0_0.rho, 999.8426, 5e-5},
      {"sigma(0, 0, 0)", d0_0.sigma, -0.1574, 5e-5},
      {"density(35, 25, 10000)", d35_25.rho, 1062.538, 5e-4},
      {"sigma0(35, 25, 10000)", d35_25.surfaceSigma, 23.343, 5e-4},
      {"sigma(35, 25, 10000)", d35_25.sigma, 62.538, 5e-4},
      {"sigma(40, 40, 10000)", densityAt(40, 40, 10000).sigma, 59.820, 5e-4},
      {"K(35, 0, 0)", modulusAt(35, 0, 0), 21582.27, 5e-3},
      {"K(0, 0, 0)", modulusAt(0, 0, 0), 19652.21, 5e-3},
      {"v(35, 0, 0)", v35_0.v, 9.72662e-4, 5e-10},
      {"conventional v(35, 0, 0)", v35_0.conventional, 72.662, 5e-4},
      {"conventional surface v(35, 0, 0)", v35_0.surfaceConventional, 72.662, 5e-4},
      {"v - v(35,0,0) at (35, 0, 0)", v35_0.surfaceReferenceAnomaly, 0, 1e-10},
      {"anomaly(35, 0, 0)", v35_0.anomaly, 0, 1e-10},
      {"anomaly(40, 40, 10000)", volumeAt(40, 40, 10000).anomaly, 9.813e-6, 5e-10},
      {"anomaly(35, 0, 10000)", volumeAt(35, 0, 10000).anomaly, 0, 1e-10},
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
    table.push_back({call("density", {c.s, c.t, c.p}), densityAt(c.s, c.t, c.p).rho, c.rho, 2.5e-4});
    table.push_back({call("specificVolume", {c.s, c.t, c.p}), volumeAt(c.s, c.t, c.p).v, c.volume, 2.5e-10});
  }
  expectAllWithin(table);
}

// The reference column v(35,0,P) of the anomaly is built from the rounded
// modulus 21582.27 + (3.35941 + 5.032e-5·Pb)·Pb; it must stay within the
// seventh digit of the full equation of state at every depth.
TEST(EquationOfState, AnomalyOfStandardSeaWaterStaysNearZero) {
  std::vector<Reference> table;
  for (float p = 0; p <= 10000; p += 500) {
    table.push_back({call("anomaly", {35, 0, p}), volumeAt(35, 0, p).anomaly, 0, 3e-10});
  }
  expectAllWithin(table);
}

TEST(EquationOfState, AtTheSurfaceInSituValuesAreCopiesOfTheSurfaceValues) {
  for (const float s : {0.0f, 12.5f, 35.0f, 41.0f}) {
    for (const float t : {-2.0f, 4.0f, 17.3f, 38.0f}) {
      const auto d = densityAt(s, t, 0);
      EXPECT_EQ(d.rho, d.surfaceDensity) << s << " " << t;
      EXPECT_EQ(d.sigma, d.surfaceSigma) << s << " " << t;
      const auto v = volumeAt(s, t, 0);
      EXPECT_EQ(v.v, v.surfaceVolume) << s << " " << t;
      EXPECT_EQ(v.anomaly, v.surfaceReferenceAnomaly) << s << " " << t;
    }
  }
}

TEST(EquationOfState, TinyPressureTakesThePressureBranchButBarelyMoves) {
  const auto surface = densityAt(35, 10, 0);
  const auto tiny = densityAt(35, 10, 1e-6f);
  EXPECT_NEAR(tiny.rho, surface.rho, 2e-4);
  EXPECT_EQ(tiny.surfaceDensity, surface.surfaceDensity);
}

TEST(EquationOfState, NegativeSalinityGivesAFiniteDensity) {
  EXPECT_TRUE(std::isfinite(densityAt(-1, 10, 0).rho));
  EXPECT_TRUE(std::isfinite(densityAt(-1, 10, 1000).rho));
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
