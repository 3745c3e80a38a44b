#include <gtest/gtest.h>

#include <cmath>

#include "seawater/seawater.hpp"
#include "tests/seawater/reference_table.hpp"

namespace ondrava::seawater {
namespace {

TEST(Geophysics, CheckValuesAt45) {
  const CoriolisParameters coriolis = coriolisParameters(45.0f);
  const CentrifugalAcceleration centrifugal = centrifugalAcceleration(45.0f);
  expectAllWithin({
      {"coriolisParameter(45.00)", coriolis.sine, 1.03126e-4, 5e-10},
      {"2Ω·cos φ at 45.00", coriolis.cosine, 1.03126e-4, 5e-10},
      {"rossbyParameter(45.00)", rossbyParameter(45.0f), 1.61867e-11, 5e-17},
      {"inertialPeriod(45.00)", inertialPeriod(45.0f), 60927, 0.5},
      {"ekmanDepth(0.01, 45.00)", ekmanDepth(0.01f, 45.0f), 13.926, 5e-4},
      {"longWaveSpeed(4000, 45.00)", longWaveSpeed(4000, 45.0f), 198.05, 5e-3},
      {"deformationRadius(4000, 45.00)", deformationRadius(4000, 45.0f), 1.9205e6, 50},
      {"centrifugalAcceleration(45.00)", centrifugal.total, 0.023955, 5e-7},
      {"horizontal centrifugal at 45.00", centrifugal.horizontal, 0.016939, 5e-7},
      {"vertical centrifugal at 45.00", centrifugal.vertical, 0.016939, 5e-7},
  });
}

TEST(Geophysics, OnTheEquator) {
  const CentrifugalAcceleration centrifugal = centrifugalAcceleration(0);
  EXPECT_NEAR(centrifugal.total, 0.033878f, 5e-7f);
  EXPECT_EQ(centrifugal.horizontal, 0.0f);
  EXPECT_EQ(centrifugal.vertical, centrifugal.total);

  const DegreeLengths lengths = degreeLengths(0);
  EXPECT_NEAR(lengths.ofLongitude, 111227.0f, 0.5f);
  EXPECT_NEAR(lengths.ofLatitude, 110581.0f, 0.5f);

  // f vanishes: the scales built on it have no finite value, and never trap.
  EXPECT_FALSE(std::isfinite(inertialPeriod(0)));
  EXPECT_FALSE(std::isfinite(ekmanDepth(0.01f, 0)));
  EXPECT_FALSE(std::isfinite(deformationRadius(4000, 0)));
}

TEST(Geophysics, SouthernLatitudesGiveTheNorthernScales) {
  for (const float latitude : {10.3f, 45.0f, 72.45f}) {
    const CoriolisParameters north = coriolisParameters(latitude);
    const CoriolisParameters south = coriolisParameters(-latitude);
    EXPECT_EQ(south.sine, -north.sine);
    EXPECT_EQ(south.cosine, north.cosine);
    EXPECT_EQ(rossbyParameter(-latitude), rossbyParameter(latitude));
    EXPECT_GT(inertialPeriod(-latitude), 0.0f);
    EXPECT_EQ(inertialPeriod(-latitude), inertialPeriod(latitude));
    EXPECT_EQ(ekmanDepth(0.01f, -latitude), ekmanDepth(0.01f, latitude));
    EXPECT_EQ(deformationRadius(4000, -latitude), deformationRadius(4000, latitude));
  }
}

TEST(Geophysics, LongWaveSpeedNeedsANonNegativeDepth) { EXPECT_TRUE(std::isnan(longWaveSpeed(-10, 45.0f))); }

TEST(StationDistance, CheckValues) {
  expectAllWithin({
      {"stationDistance(45.00, 30.00, 46.00, 30.00)", stationDistance(45, 30, 46, 30), 111152.8, 0.05},
      {"stationDistance(45.00, 30.00, 45.00, 31.00)", stationDistance(45, 30, 45, 31), 78782.3, 0.05},
      {"stationDistance(0, 0, 0, 1)", stationDistance(0, 0, 0, 1), 111227, 0.5},
  });
}

// 179°50′ E and 179°50′ W are 20′ apart, not 359°40′. Near 180° single
// precision resolves a longitude to about a metre.
TEST(StationDistance, TakesTheShortWayRoundThe180thMeridian) {
  const float across = stationDistance(0, 179.50f, 0, -179.50f);
  EXPECT_NEAR(across, stationDistance(0, 0, 0, 0.20f), 5.0f);
  EXPECT_EQ(stationDistance(0, -179.50f, 0, 179.50f), across);
  EXPECT_NEAR(stationDistance(10, 170, 10, -170), stationDistance(10, 0, 10, 20), 5.0f);
}

TEST(ThermometerCorrections, CheckValues) {
  expectAllWithin({
      {"thermometerCorrectionTG(10, 20, 5, 100, 6300)", thermometerCorrectionTG(10, 20, 5, 100, 6300), -0.26159, 5e-6},
      {"thermometerCorrectionTM(10, 20, 100, 6300)", thermometerCorrectionTM(10, 20, 100, 6300), -0.18348, 5e-6},
      {"thermometerCorrectionTM(10, 20, 100, 6100)", thermometerCorrectionTM(10, 20, 100, 6100), -0.18358, 5e-6},
  });
}

}  // namespace
}  // namespace ondrava::seawater
