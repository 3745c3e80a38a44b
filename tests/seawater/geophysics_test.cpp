#include <gtest/gtest.h>

#include <cmath>

#include "seawater/seawater.hpp"
#include "tests/seawater/reference_table.hpp"

namespace ondrava::seawater {
namespace {

// With the distances between stations and the thermometer corrections.
TEST(Geophysics, CheckValues) { expectAllWithin(publishedCheckValues(self_test::CheckTopic::geophysics)); }

TEST(Geophysics, OnTheEquator) {
  // All of the centrifugal acceleration is vertical.
  const CentrifugalAcceleration centrifugal = centrifugalAcceleration(0);
  EXPECT_EQ(centrifugal.vertical, centrifugal.total);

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

// 179°50′ E and 179°50′ W are 20′ apart, not 359°40′. Near 180° single
// precision resolves a longitude to about a metre.
TEST(StationDistance, TakesTheShortWayRoundThe180thMeridian) {
  const float across = stationDistance(0, 179.50f, 0, -179.50f);
  EXPECT_NEAR(across, stationDistance(0, 0, 0, 0.20f), 5.0f);
  EXPECT_EQ(stationDistance(0, -179.50f, 0, 179.50f), across);
  EXPECT_NEAR(stationDistance(10, 170, 10, -170), stationDistance(10, 0, 10, 20), 5.0f);
}

}  // namespace
}  // namespace ondrava::seawater
