#include <gtest/gtest.h>

#include <cmath>

#include "seawater/seawater.hpp"
#include "tests/seawater/reference_table.hpp"

namespace ondrava::seawater {
namespace {

TEST(SalinityFromConductivity, CheckValues) {
  expectAllWithin({
      {"salinity(1, 15, 0)", salinityFromConductivity(1, 15, 0), 35.000, 5e-6},
      {"salinity(1.888091, 40, 10000)", salinityFromConductivity(1.888091f, 40, 10000), 40.0000, 5e-5},
      {"salinity(0.0006, 15, 0)", salinityFromConductivity(0.0006f, 15, 0), 0.0193, 5e-5},
      {"salinity(1.2, 20, 1000)", salinityFromConductivity(1.2f, 20, 1000), 37.587, 5e-4},
      {"salinity(0.5, 5, 0)", salinityFromConductivity(0.5f, 5, 0), 21.468, 5e-4},
      // The PSS-78 table of UNESCO 1983, p. 9.
      {"salinity(1.2, 20, 2000)", salinityFromConductivity(1.2f, 20, 2000), 37.245628, 2e-5},
      {"salinity(0.65, 5, 1500)", salinityFromConductivity(0.65f, 5, 1500), 27.995347, 2e-5},
  });
}

TEST(SalinityFromConductivity, RatiosAtOrBelowTheGuardGiveZeroAndNaNGivesNaN) {
  for (const float ratio : {0.0005f, 0.0f, -1.0f}) {
    EXPECT_EQ(salinityFromConductivity(ratio, 15, 0), 0.0f) << ratio;
  }
  EXPECT_GT(salinityFromConductivity(0.00051f, 15, 0), 0.0f);
  // A failure upstream must not pass for fresh water.
  EXPECT_TRUE(std::isnan(salinityFromConductivity(NAN, 15, 0)));
}

}  // namespace
}  // namespace ondrava::seawater
