#include <gtest/gtest.h>

#include "seawater/seawater.hpp"
#include "tests/seawater/reference_table.hpp"

namespace ondrava::seawater {
namespace {

TEST(Latitude, CheckValues) {
  expectAllWithin({
      {"degreesFromDegMin(45.30)", degreesFromDegMin(45.30f), 45.5, 4e-6},
      {"degreesFromDegMin(-45.30)", degreesFromDegMin(-45.30f), -45.5, 4e-6},
      {"degMinFromDegrees(45.5)", degMinFromDegrees(45.5f), 45.3, 4e-6},
      {"degreesFromDegMin(45.75)", degreesFromDegMin(45.75f), 46.25, 4e-6},
      {"radiansFromDegMin(90.00)", radiansFromDegMin(90.0f), 1.5707963, 1e-7},
  });
}

TEST(Latitude, DegreesAndDegMinAreInverses) {
  std::vector<Reference> table;
  for (int degrees = -89; degrees <= 89; degrees += 11) {
    for (const int minutes : {0, 7, 30, 59}) {
      const float sign = degrees < 0 ? -1.0f : 1.0f;
      const float degMin = static_cast<float>(degrees) + sign * static_cast<float>(minutes) / 100.0f;
      table.push_back(
          {call("degMin round trip", {degMin}), degMinFromDegrees(degreesFromDegMin(degMin)), degMin, 1.5e-5});
    }
  }
  expectAllWithin(table);
}

TEST(PressureAndDepth, CheckValues) {
  expectAllWithin({
      {"gravity(0, 0)", gravity(0, 0), 9.780318, 5e-7},
      {"gravity(0, 90.00)", gravity(0, 90.0f), 9.832177, 5e-7},
      {"gravity(0, 45.30)", gravity(0, 45.30f), 9.806643, 5e-7},
      {"gravity(10000, 45.30)", gravity(10000, 45.30f), 9.817563, 5e-7},
      {"depthFromPressure(10000, 30.00)", depthFromPressure(10000, 30.0f), 9712.653, 1e-3},
      {"depthFromPressure(5000, 45.00)", depthFromPressure(5000, 45.0f), 4902.08, 5e-3},
  });
}

TEST(PressureAndDepth, PressureFromDepthCheckValues) {
  struct Case {
    float depth, latitude, pressure;
    int iterations;
  };
  const Case cases[] = {
      {9712.653f, 30.0f, 10000.0f, 3},
      {0.0f, 30.0f, 0.0f, 1},
      {1000.0f, 45.30f, 1010.68f, 2},
  };
  for (const Case& c : cases) {
    const IteratedPressure p = pressureFromDepth(c.depth, c.latitude, 0.01f, 10);
    EXPECT_NEAR(p.pressure, c.pressure, 0.005f) << c.depth << " m at " << c.latitude;
    EXPECT_EQ(p.iterations, c.iterations) << c.depth << " m at " << c.latitude;
  }
  EXPECT_EQ(pressureFromDepth(0, 30.0f, 0.01f, 10).pressure, 0.0f);
  EXPECT_EQ(pressureFromDepth(5000, 30.0f, 0.01f, 0).iterations, 1);
}

TEST(PressureAndDepth, PressureFromDepthInvertsDepthFromPressure) {
  std::vector<Reference> table;
  for (const float latitude : {0.0f, 30.0f, 45.30f, 60.0f, 89.59f}) {
    for (const float p : {10.0f, 200.0f, 1000.0f, 2500.0f, 5000.0f, 8000.0f, 11000.0f}) {
      const float depth = depthFromPressure(p, latitude);
      table.push_back({call("pressureFromDepth(depthFromPressure)", {p, latitude}),
                       pressureFromDepth(depth, latitude, 0.01f, 10).pressure, p, 0.01});
    }
  }
  expectAllWithin(table);
}

TEST(PressureAndDepth, SouthernLatitudesMirrorNorthernOnes) {
  for (const float latitude : {12.15f, 45.30f, 71.0f}) {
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
