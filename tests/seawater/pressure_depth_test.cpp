/*
 * Checks the conversion between depth and pressure in both directions, and the latitudes in
 * degrees and minutes that it takes. Tests over a grid of inputs collect pairs of computed and
 * expected values and hand them to expectAllWithin together, so a bad formula gives one failure
 * with its worst value. Symmetry and sign are asserted directly.
 */
#include <gtest/gtest.h>

#include "seawater/seawater.hpp"
#include "tests/seawater/reference_table.hpp"

namespace ondrava::seawater {
namespace {

TEST(Latitude, RadiansOfTheRightAngle) { EXPECT_NEAR(radiansFromDegMin(90.0f), 1.5707963, 1e-7); }

TEST(Latitude, DegreesAndDegMinAreInverses) {
  std::vector<Reference> table;
  for (int degrees = -89; degrees <= 89; degrees += 11) {
    for (const int minutes : {0, 7, 30, 59}) {
      // The minutes must lead away from zero: -89 with 30 minutes is -89.30, where adding them
      // would give -88.70, minutes out of range. The degrees step from -1 to 10, so no zero has to
      // carry a sign.
      const float sign = degrees < 0 ? -1.0f : 1.0f;
      const float degMin = static_cast<float>(degrees) + sign * static_cast<float>(minutes) / 100.0f;
      table.push_back(
          {call("degMin round trip", {degMin}), degMinFromDegrees(degreesFromDegMin(degMin)), degMin, 1.5e-5});
    }
  }
  expectAllWithin(table);
}

// With the latitudes they take.
TEST(PressureAndDepth, CheckValues) { expectAllWithin(publishedCheckValues(self_test::CheckTopic::pressureAndDepth)); }

TEST(PressureAndDepth, PressureFromDepthTakesOneStepWhateverTheLimit) {
  for (const int limit : {0, -3}) EXPECT_EQ(pressureFromDepth(5000, 30.0f, 0.01f, limit).iterations, 1) << limit;
}

TEST(PressureAndDepth, PressureFromDepthInvertsDepthFromPressure) {
  std::vector<Reference> table;
  for (const float latitude : {0.0f, 30.0f, 45.30f, 60.0f, 89.59f}) {
    for (const float p : {10.0f, 200.0f, 1000.0f, 2500.0f, 5000.0f, 8000.0f, 11000.0f}) {
      const float depth = depthFromPressure(p, latitude);
      // The tolerance of 0.01 dbar is the one the iteration stops at.
      table.push_back({call("pressureFromDepth(depthFromPressure)", {p, latitude}),
                       pressureFromDepth(depth, latitude, 0.01f, 10).pressure, p, 0.01});
    }
  }
  expectAllWithin(table);
}

TEST(PressureAndDepth, SouthernLatitudesMirrorNorthernOnes) {
  for (const float latitude : {12.15f, 45.30f, 71.0f}) {
    // Exact equality, as the hemisphere may not change even the last bit.
    EXPECT_EQ(gravity(3000, -latitude), gravity(3000, latitude));
    EXPECT_EQ(depthFromPressure(3000, -latitude), depthFromPressure(3000, latitude));
    EXPECT_EQ(pressureFromDepth(3000, -latitude, 0.01f, 10).pressure,
              pressureFromDepth(3000, latitude, 0.01f, 10).pressure);
  }
}

TEST(PressureAndDepth, NegativeDepthsGiveNegativePressures) {
  EXPECT_LT(depthFromPressure(-100, 30.0f), 0.0f);
  EXPECT_NEAR(pressureFromDepth(-100, 30.0f, 0.01f, 10).pressure, -100.6f, 0.5f);
}

}  // namespace
}  // namespace ondrava::seawater
