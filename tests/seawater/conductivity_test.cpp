#include <gtest/gtest.h>

#include <cmath>

#include "seawater/seawater.hpp"
#include "tests/seawater/reference_table.hpp"

namespace ondrava::seawater {
namespace {

// With the PSS-78 table of UNESCO 1983, p. 9.
TEST(SalinityFromConductivity, CheckValues) {
  expectAllWithin(publishedCheckValues(self_test::CheckTopic::conductivity));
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
