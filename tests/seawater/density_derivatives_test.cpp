#include <gtest/gtest.h>

#include <cmath>

#include "seawater/seawater.hpp"
#include "tests/seawater/reference_table.hpp"

namespace ondrava::seawater {
namespace {

TEST(DensityDerivatives, CheckValues) {
  expectAllWithin({
      {"dRho/dT(35, 10, 1000)", densityDerivativeT(35, 10, 1000), -0.19021, 5e-6},
      {"dRho/dS(35, 10, 1000)", densityDerivativeS(35, 10, 1000), 0.77440, 5e-6},
      {"dRho/dP(35, 10, 1000)", densityDerivativeP(35, 10, 1000), 0.0044317, 5e-8},
      {"thermalExpansion(35, 10, 1000)", thermalExpansion(35, 10, 1000), -1.8441e-4, 5e-9},
      {"halineContraction(35, 10, 1000)", halineContraction(35, 10, 1000), 7.5080e-4, 5e-9},
      {"isothermalCompressibility(35, 10, 1000)", isothermalCompressibility(35, 10, 1000), 4.2967e-6, 5e-11},
      {"thermohalineDerivative(35, 10, 1000)", thermohalineDerivative(35, 10, 1000), -0.24563, 5e-6},
      {"dv/dT(35, 10, 1000)", specificVolumeDerivativeT(35, 10, 1000), 1.7880e-7, 5e-12},
      {"dv/dS(35, 10, 1000)", specificVolumeDerivativeS(35, 10, 1000), -7.2792e-7, 5e-12},
      {"dv/dP(35, 10, 1000)", specificVolumeDerivativeP(35, 10, 1000), -4.1657e-9, 5e-14},
      {"dRho/dT(35, 0, 0)", densityDerivativeT(35, 0, 0), -0.054031, 5e-7},
      {"dRho/dS(35, 0, 0)", densityDerivativeS(35, 0, 0), 0.80751, 5e-6},
      {"dRho/dP(35, 0, 0)", densityDerivativeP(35, 0, 0), 0.0047637, 5e-8},
      {"dRho/dT(40, 40, 10000)", densityDerivativeT(40, 40, 10000), -0.44312, 5e-6},
      {"dRho/dS(40, 40, 10000)", densityDerivativeS(40, 40, 10000), 0.70511, 5e-6},
      {"dRho/dP(40, 40, 10000)", densityDerivativeP(40, 40, 10000), 0.0034697, 5e-8},
  });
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
