#include <gtest/gtest.h>

#include <cmath>

#include "seawater/seawater.hpp"
#include "tests/seawater/reference_table.hpp"

namespace ondrava::seawater {
namespace {

TEST(DensityDerivatives, CheckValues) {
  expectAllWithin(publishedCheckValues(self_test::CheckTopic::densityDerivatives));
}

// Centred differences of the single-precision density carry the rounding of
// two densities divided by the step; the analytic derivative must agree to
// within that noise over the whole oceanographic range.
TEST(DensityDerivatives, AgreeWithCentredDifferencesOfDensity) {
  using Derivative = float (*)(float, float, float);
  struct Variable {
    const char* name;
    Derivative analytic;
    float step;
    int index;  // which of S, T, P is varied
  };
  const Variable variables[] = {
      {"dRho/dS", densityDerivativeS, 0.5f, 0},
      {"dRho/dT", densityDerivativeT, 0.25f, 1},
      {"dRho/dP", densityDerivativeP, 50.0f, 2},
  };
  std::vector<Reference> table;
  for (const Variable& v : variables) {
    for (const float s : {5.0f, 20.0f, 35.0f, 40.0f}) {
      for (const float t : {-2.0f, 4.0f, 15.0f, 30.0f}) {
        for (const float p : {0.0f, 1500.0f, 5000.0f, 10000.0f}) {
          float above[3] = {s, t, p};
          float below[3] = {s, t, p};
          above[v.index] += v.step;
          below[v.index] -= v.step;
          const double rhoAbove = density(above[0], above[1], above[2]);
          const double rhoBelow = density(below[0], below[1], below[2]);
          const double difference = (rhoAbove - rhoBelow) / (2.0 * v.step);
          const double ulp = std::nextafter(static_cast<float>(rhoAbove), INFINITY) - rhoAbove;
          table.push_back({call(v.name, {s, t, p}), v.analytic(s, t, p), difference,
                           2.0 * ulp / (2.0 * v.step) + 1e-4 * std::fabs(difference)});
        }
      }
    }
  }
  expectAllWithin(table);
}

TEST(DensityDerivatives, ThermalExpansionKeepsTheSignOfTheTemperatureDerivative) {
  EXPECT_LT(thermalExpansion(35, 10, 0), 0.0f);
  EXPECT_GT(thermalExpansion(0, 1, 0), 0.0f);  // fresh water below its maximum density
}

TEST(DensityDerivatives, PressureDerivativeHasNoValueForNegativeSalinity) {
  EXPECT_TRUE(std::isnan(densityDerivativeP(-1, 10, 1000)));
  EXPECT_TRUE(std::isfinite(densityDerivativeT(-1, 10, 1000)));
  EXPECT_TRUE(std::isfinite(densityDerivativeS(-1, 10, 1000)));
}

}  // namespace
}  // namespace ondrava::seawater
