/*
 * Exercises mixing of water parcels and two helpers for vertical profiles. The mixing tests mostly
 * go through mix(), which fixes two waters and varies the mode and shares, then look at the status
 * and at whether the changes are numbers or NaN. The profile tests pass the number of levels, not
 * of intervals, and fill output slots beforehand with marker values to reveal any write past the
 * expected end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "seawater/seawater.hpp"
#include "tests/seawater/reference_table.hpp"

namespace ondrava::seawater {
namespace {

// Both waters have salinity 35, so only the 20 to 0 temperature contrast drives the change. The
// array reference lets callers pass a braced list and makes more than two shares a compile error.
MixingResult mix(MixingMode mode, const float (&shares)[2]) {
  const float temperatures[2] = {20, 0};
  const float salinities[2] = {35, 35};
  return mixingDensification(mode, 2, temperatures, salinities, shares);
}

// Equal parts of warm and cold water, which densify, and the errors.
TEST(MixingDensification, CheckValues) { expectAllWithin(publishedCheckValues(self_test::CheckTopic::mixing)); }

TEST(MixingDensification, EqualPartsOfWarmAndColdWaterAreMixed) {
  EXPECT_EQ(mix(MixingMode::byPercentage, {50, 50}).status, MixingStatus::done);
}

// The same 50 and 50 are read under each mode; the results need only agree within a tolerance, not
// exactly.
TEST(MixingDensification, EqualVolumesMixLikeEqualPercentages) {
  const MixingResult byVolume = mix(MixingMode::byVolume, {50, 50});
  const MixingResult byPercentage = mix(MixingMode::byPercentage, {50, 50});
  EXPECT_EQ(byVolume.status, MixingStatus::done);
  EXPECT_NEAR(byVolume.volumeChange, byPercentage.volumeChange, 0.01e-7f);
  EXPECT_NEAR(byVolume.densityChange, byPercentage.densityChange, 0.001f);
}

// An error gives no plausible change that a caller could take for a result.
TEST(MixingDensification, ErrorsGiveNoChanges) {
  // The shares add up to 90.
  const MixingResult notHundred = mix(MixingMode::byPercentage, {50, 40});
  EXPECT_EQ(notHundred.status, MixingStatus::percentagesNot100);
  EXPECT_TRUE(std::isnan(notHundred.volumeChange));
  EXPECT_TRUE(std::isnan(notHundred.densityChange));
  // Numbers on either side of the valid 1 and 2 must convert without failing and be rejected later
  // by the mixing call, even though the shares are good.
  for (const int number : {0, 3, -1}) {
    const MixingResult unknownMode = mix(mixingModeNumbered(number), {50, 50});
    EXPECT_EQ(unknownMode.status, MixingStatus::unknownMode) << number;
    EXPECT_TRUE(std::isnan(unknownMode.volumeChange)) << number;
    EXPECT_TRUE(std::isnan(unknownMode.densityChange)) << number;
  }
}

TEST(MixingDensification, ModesByTheirNumbersInTheSettings) {
  EXPECT_EQ(mixingModeNumbered(1), MixingMode::byVolume);
  EXPECT_EQ(mixingModeNumbered(2), MixingMode::byPercentage);
}

TEST(MixingDensification, PercentagesThatMakeAHundredInDecimalAreAccepted) {
  // Ten typed shares that sum to 100 but to 99.9999924 in single precision.
  const float shares[10] = {12.2f, 6.3f, 12.8f, 14.1f, 11.0f, 11.4f, 7.7f, 9.1f, 12.7f, 2.7f};
  float temperatures[10];
  float salinities[10];
  for (int i = 0; i < 10; ++i) {
    temperatures[i] = 2.0f * i;
    salinities[i] = 35.0f;
  }
  const MixingResult m = mixingDensification(MixingMode::byPercentage, 10, temperatures, salinities, shares);
  EXPECT_EQ(m.status, MixingStatus::done);
  EXPECT_GT(m.densityChange, 0.0f);
  // A sum of 99.98 is still refused, so the tolerance must lie between about 0.000008 and 0.02.
  const float almost[2] = {50.0f, 49.98f};
  EXPECT_EQ(mix(MixingMode::byPercentage, almost).status, MixingStatus::percentagesNot100);
}

// Uneven spacing shows that each difference is divided by its own interval: -2/10, -4/20 and 0/30.
TEST(Profiles, SlopesBetweenLevels) {
  const float x[4] = {0, 10, 30, 60};
  const float y[4] = {20, 18, 14, 14};
  float slopes[4] = {7, 7, 7, 7};
  profileDerivative(x, y, 4, slopes);
  EXPECT_EQ(slopes[0], -0.2f);
  EXPECT_EQ(slopes[1], -0.2f);
  EXPECT_EQ(slopes[2], 0.0f);
  EXPECT_EQ(slopes[3], 7.0f);  // only count - 1 slopes
}

// One level bounds no interval, so the marker 7 must survive both calls.
TEST(Profiles, ASingleLevelWritesNothing) {
  const float x[1] = {0};
  const float y[1] = {20};
  float out[1] = {7};
  profileDerivative(x, y, 1, out);
  EXPECT_EQ(out[0], 7.0f);
  levelsFromMidpoints(y, 1, out);
  EXPECT_EQ(out[0], 7.0f);
}

// Three intervals serve four levels: the first is copied, inner levels average their neighbours,
// (1 + 3)/2 = 2 and (3 + 7)/2 = 5, and -9 marks the slot beyond.
TEST(Profiles, LevelsFromMidpoints) {
  const float intervals[3] = {1, 3, 7};
  float levels[5] = {0, 0, 0, 0, -9};
  levelsFromMidpoints(intervals, 4, levels);
  EXPECT_EQ(levels[0], 1.0f);
  EXPECT_EQ(levels[1], 2.0f);
  EXPECT_EQ(levels[2], 5.0f);
  EXPECT_EQ(levels[3], 5.0f);  // the last level repeats the one above
  EXPECT_EQ(levels[4], -9.0f);

  // With two levels only the first interval counts; averaging in the 3 would give 2.
  float two[2] = {0, 0};
  levelsFromMidpoints(intervals, 2, two);
  EXPECT_EQ(two[0], 1.0f);
  EXPECT_EQ(two[1], 1.0f);
}

}  // namespace
}  // namespace ondrava::seawater
