/*
 * Compares computeRegression with a second least squares worked out in higher precision, and
 * checks with small sets of pairs which results are left empty. reference() and computeRegression
 * get the same float vectors, so the rounding of the data does not count as a difference. The
 * results are optionals: a number where the pairs define it, empty where they do not.
 */
#include "mathematics/regression.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <vector>

namespace ondrava::mathematics {
namespace {

// Least squares from deviations about the means, in long double.
struct Reference {
  long double a, b, aError, bError, r, rError, s;
};

// Needs at least three pairs, with x not all equal and y not all equal, because n - 2, cxx and cyy
// serve as divisors. The lines tested below fulfil this.
Reference reference(const std::vector<float>& x, const std::vector<float>& y) {
  const long double n = x.size();
  long double mx = 0, my = 0, sumX2 = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    mx += x[i] / n;
    my += y[i] / n;
    // The cast makes the product long double; the product of two floats could be rounded to float
    // first.
    sumX2 += static_cast<long double>(x[i]) * x[i];
  }
  long double cxx = 0, cxy = 0, cyy = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    cxx += (x[i] - mx) * (x[i] - mx);
    cxy += (x[i] - mx) * (y[i] - my);
    cyy += (y[i] - my) * (y[i] - my);
  }
  const long double b = cxy / cxx;
  const long double a = my - b * mx;
  long double residuals = 0;
  for (std::size_t i = 0; i < x.size(); ++i) residuals += std::pow(y[i] - a - b * x[i], 2);
  const long double s = std::sqrt(residuals / (n - 2));
  const long double r = cxy / std::sqrt(cxx * cyy);
  // The error of A grows with the distance of the x from zero, through sumX2: for years near 2000
  // it is far larger than for the same years counted from their mean.
  return {a, b, s * std::sqrt(sumX2 / (n * cxx)), s / std::sqrt(cxx), r, 0.67L * (1 - r * r) / std::sqrt(n - 1), s};
}

// Single precision of the results; the correlation and its error are
// near 1 and 0, where a relative bound means nothing.
void expectNear(const std::optional<float>& value, long double expected, const char* what, double absolute = 0) {
  // Ends the helper before an empty optional is read; the calling test goes on.
  ASSERT_TRUE(value.has_value()) << what;
  EXPECT_NEAR(*value, static_cast<double>(expected), 3e-7 * std::fabs(static_cast<double>(expected)) + absolute)
      << what;
}

TEST(Regression, ThroughThreePointsOnALine) {
  // The means 1 and 3 give cxx = 2 and cxy = 4, so B = 2 and A = 3 - 2 * 1 = 1. Such small whole
  // numbers are exact in float, hence the comparisons without tolerance.
  const Regression r = computeRegression(std::vector<float>{0, 1, 2}, std::vector<float>{1, 3, 5});
  EXPECT_EQ(r.count, 3);
  EXPECT_EQ(*r.a, 1.0f);
  EXPECT_EQ(*r.b, 2.0f);
  EXPECT_EQ(*r.correlation, 1.0f);
  EXPECT_EQ(*r.aError, 0.0f);
  EXPECT_EQ(*r.bError, 0.0f);
  EXPECT_EQ(*r.correlationError, 0.0f);
  EXPECT_EQ(*r.standardError, 0.0f);
}

TEST(Regression, AgreesWithLeastSquaresFromTheDeviations) {
  struct Line {
    int n;
    double x0, dx, a, b, noise;
  };
  // Years against temperatures, depths against a falling temperature, and
  // a weak correlation.
  const Line lines[] = {{30, 1990, 1, 14.2, 0.02, 0.3}, {200, 0, 25, 18, -0.003, 0.2}, {1500, -5, 0.01, 2, 0.1, 3}};
  for (const auto& line : lines) {
    std::mt19937 generator(7);
    std::normal_distribution<double> noise(0, line.noise);
    std::vector<float> x(line.n), y(line.n);
    for (int i = 0; i < line.n; ++i) {
      x[i] = static_cast<float>(line.x0 + line.dx * i);
      // Takes x after its rounding to float, so that y scatters about the line of the very x the
      // regression sees: -5.0 + 0.01 * i is mostly not exact in float.
      y[i] = static_cast<float>(line.a + line.b * x[i] + noise(generator));
    }
    const Regression r = computeRegression(x, y);
    const Reference e = reference(x, y);
    expectNear(r.a, e.a, "A");
    expectNear(r.b, e.b, "B");
    expectNear(r.aError, e.aError, "error of A");
    expectNear(r.bError, e.bError, "error of B");
    expectNear(r.correlation, e.r, "r", 1e-7);
    expectNear(r.correlationError, e.rError, "error of r", 1e-7);
    expectNear(r.standardError, e.s, "standard error");
  }
}

TEST(Regression, LeavesEmptyWhatThePairsDoNotDefine) {
  struct Case {
    std::vector<float> x, y;
    // `line` stands for A and B, `errors` for their errors and the standard error, `correlation`
    // for r and its error. Two pairs give a line but no errors, as n - 2 is 0; equal x give
    // nothing, and equal y leave out the correlation alone.
    bool line, errors, correlation;
  };
  const Case cases[] = {
      {{}, {}, false, false, false},
      {{1}, {2}, false, false, false},
      {{1, 2}, {2, 5}, true, false, true},
      {{3, 3, 3}, {1, 2, 3}, false, false, false},
      {{1, 2, 3}, {4, 4, 4}, true, true, false},
  };
  for (const auto& c : cases) {
    const Regression r = computeRegression(c.x, c.y);
    const auto pairs = ::testing::PrintToString(c.x) + " " + ::testing::PrintToString(c.y);
    EXPECT_EQ(r.a.has_value(), c.line) << pairs;
    EXPECT_EQ(r.b.has_value(), c.line) << pairs;
    EXPECT_EQ(r.aError.has_value(), c.errors) << pairs;
    EXPECT_EQ(r.bError.has_value(), c.errors) << pairs;
    EXPECT_EQ(r.standardError.has_value(), c.errors) << pairs;
    EXPECT_EQ(r.correlation.has_value(), c.correlation) << pairs;
    EXPECT_EQ(r.correlationError.has_value(), c.correlation) << pairs;
  }
  // x that differ by one unit of the last place: D cancels to below zero.
  std::vector<float> x(100, 16777215.0f), y(100, 1.0f);
  // In exact arithmetic n * sum(x^2) - (sum x)^2 is 99 here, but both terms are near 2.8e18, where
  // neighbouring doubles are 512 apart, so the difference is lost in rounding.
  x.back() = 16777216.0f;
  y.back() = 2.0f;
  const Regression cancelled = computeRegression(x, y);
  EXPECT_FALSE(cancelled.a.has_value());
  EXPECT_FALSE(cancelled.standardError.has_value());
  // Two points: the line through them, a perfect correlation.
  const Regression two = computeRegression(std::vector<float>{1, 2}, std::vector<float>{2, 5});
  EXPECT_EQ(*two.a, -1.0f);
  EXPECT_EQ(*two.b, 3.0f);
  EXPECT_EQ(*two.correlation, 1.0f);
  // Equal y: a flat line without spread.
  const Regression flat = computeRegression(std::vector<float>{1, 2, 3}, std::vector<float>{4, 4, 4});
  EXPECT_EQ(*flat.a, 4.0f);
  EXPECT_EQ(*flat.b, 0.0f);
  EXPECT_EQ(*flat.standardError, 0.0f);
}

}  // namespace
}  // namespace ondrava::mathematics
