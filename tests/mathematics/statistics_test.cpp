/*
 * Compares computeStatistics with a reference built from the definitions, then pins down the
 * values of one small sample and the cases with empty results. Both sides read the same float
 * samples, either written out or drawn by sample() with a constant seed. The reference needs at
 * least two values, some spread and a mean other than zero; samples without these have a test of
 * their own, which looks at which optionals are filled.
 */
#include "mathematics/statistics.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <vector>

namespace ondrava::mathematics {
namespace {

// The statistics by their definitions, in long double, for comparison.
struct Reference {
  long double mean, meanError, variance, deviation, skewness, kurtosis, variation, u3, u4;
};

Reference reference(const std::vector<float>& x) {
  const long double n = x.size();
  long double mean = 0;
  for (const float v : x) mean += v;
  mean /= n;
  long double m2 = 0, m3 = 0, m4 = 0;
  for (const float v : x) {
    // Taking the moments about the mean keeps a large mean with a small spread from losing its
    // digits in differences of large sums.
    const long double d = v - mean;
    m2 += d * d / n;
    m3 += d * d * d / n;
    m4 += d * d * d * d / n;
  }
  // m2 divides by n, the variance by n - 1, and the shape figures use m2. For 1, 2, 3, 4: m2 =
  // 1.25, the variance is 5 / 3 and the kurtosis 2.5625 / 1.25^2 - 3 = -1.36.
  const long double variance = m2 * n / (n - 1);
  const long double s = std::sqrt(variance);
  // The last two depend on n alone: four values give u3 = sqrt(18 / 35) = 0.717 and u4 = sqrt(192
  // / 567) = 0.582.
  return {mean,
          s / std::sqrt(n),
          variance,
          s,
          m3 / std::pow(m2, 1.5L),
          m4 / (m2 * m2) - 3,
          s / mean,
          std::sqrt(6 * (n - 1) / ((n + 1) * (n + 3))),
          std::sqrt(24 * n * (n - 2) * (n - 3) / ((n - 1) * (n - 1) * (n + 3) * (n + 5)))};
}

// Single precision of the results, and an absolute floor for values near
// zero that come out of differences.
void expectNear(const std::optional<float>& value, long double expected, const char* what) {
  ASSERT_TRUE(value.has_value()) << what;
  // The skewness of 1, 2, 3, 4 is 0, where the relative part allows nothing and the 1e-6 remains.
  EXPECT_NEAR(*value, static_cast<double>(expected), 2e-6 * std::fabs(static_cast<double>(expected)) + 1e-6) << what;
}

std::vector<float> sample(int n, double centre, double spread) {
  // The seed is the same in each call, so the samples share their draws and differ in centre,
  // spread and length.
  std::mt19937 generator(13);
  std::normal_distribution<double> normal(centre, spread);
  std::vector<float> x(n);
  for (auto& v : x) v = static_cast<float>(normal(generator));
  return x;
}

TEST(Statistics, AgreeWithTheDefinitions) {
  const std::vector<std::vector<float>> samples = {
      {1, 2, 3, 4},
      {1, 1, 2, 5, 11},
      {-3.5f, 0.25f, 7, 2, -0.5f},
      sample(1500, 10, 3),
      // Salinities: raw moments would cancel the kurtosis away (-0.62 for -0.21).
      sample(1500, 35, 0.01),
      sample(1000, 4000, 0.5),
  };
  for (const auto& x : samples) {
    const Statistics s = computeStatistics(x);
    const Reference r = reference(x);
    EXPECT_EQ(s.count, static_cast<int>(x.size()));
    expectNear(s.mean, r.mean, "mean");
    expectNear(s.meanError, r.meanError, "error of the mean");
    expectNear(s.variance, r.variance, "variance");
    expectNear(s.standardDeviation, r.deviation, "standard deviation");
    expectNear(s.skewness, r.skewness, "skewness");
    expectNear(s.kurtosis, r.kurtosis, "kurtosis");
    expectNear(s.variation, r.variation, "variation");
    expectNear(s.u3, r.u3, "U3");
    expectNear(s.u4, r.u4, "U4");
  }
}

TEST(Statistics, OfOneToFour) {
  const Statistics s = computeStatistics(std::vector<float>{1, 2, 3, 4});
  EXPECT_FLOAT_EQ(*s.mean, 2.5f);
  EXPECT_FLOAT_EQ(*s.variance, 5.0f / 3);
  EXPECT_FLOAT_EQ(*s.skewness, 0);
  EXPECT_FLOAT_EQ(*s.kurtosis, -1.36f);
  // The standard error of the mean, s / sqrt(n); s / sqrt(n - 1) would be 0.745.
  EXPECT_FLOAT_EQ(*s.meanError, std::sqrt(5.0f / 3) / 2);
}

TEST(Statistics, LeaveEmptyWhatTheSampleDoesNotDefine) {
  struct Case {
    std::vector<float> x;
    // `spread` covers the variance, the deviation and the error of the mean, and needs two values.
    // `shape` covers skewness and kurtosis, and needs values that differ. `variation` needs a mean
    // other than zero: -1 and 1 have the first two but not this one.
    bool mean, spread, shape, variation, u3, u4;
  };
  const Case cases[] = {
      {{}, false, false, false, false, false, false}, {{7}, true, false, false, false, true, false},
      {{7, 8}, true, true, true, true, true, true},   {{2, 2, 2}, true, true, false, true, true, true},
      {{-1, 1}, true, true, true, false, true, true}, {{0, 0, 0}, true, true, false, false, true, true},
  };
  for (const auto& c : cases) {
    const Statistics s = computeStatistics(c.x);
    const auto n = ::testing::PrintToString(c.x);
    EXPECT_EQ(s.mean.has_value(), c.mean) << n;
    EXPECT_EQ(s.variance.has_value(), c.spread) << n;
    EXPECT_EQ(s.standardDeviation.has_value(), c.spread) << n;
    EXPECT_EQ(s.meanError.has_value(), c.spread) << n;
    EXPECT_EQ(s.skewness.has_value(), c.shape) << n;
    EXPECT_EQ(s.kurtosis.has_value(), c.shape) << n;
    EXPECT_EQ(s.variation.has_value(), c.variation) << n;
    EXPECT_EQ(s.u3.has_value(), c.u3) << n;
    EXPECT_EQ(s.u4.has_value(), c.u4) << n;
  }
  // Equal values have no spread at all, however many: no rounding residue.
  const Statistics equal = computeStatistics(std::vector<float>(1500, 0.1f));
  // 0.1f added up 1500 times can round, and a mean slightly off the values would leave a tiny
  // variance, so the comparison with 0 is exact.
  EXPECT_EQ(*equal.variance, 0.0f);
  EXPECT_EQ(*equal.variation, 0.0f);
}

}  // namespace
}  // namespace ondrava::mathematics
