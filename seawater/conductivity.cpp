#include <cmath>

#include "seawater/array_loop.hpp"
#include "seawater/polynomial.hpp"
#include "seawater/seawater.hpp"

namespace ondrava::seawater {

namespace {

constexpr float kSmallestRatio = 0.0005f;

// Salinity in powers of X = √Rt, and the correction for T ≠ 15 °C.
constexpr Coefficients<6> kSalinity{0.0080f, -0.1692f, 25.3851f, 14.0941f, -7.0261f, 2.7081f};
constexpr Coefficients<6> kTemperatureCorrection{0.0005f, -0.0056f, -0.0066f, -0.0375f, 0.0636f, -0.0144f};
constexpr float kCorrectionScale = 0.0162f;

// rT, the conductivity ratio of standard sea water at T to that at 15 °C.
constexpr Coefficients<5> kStandardRatio{0.6766097f, 2.00564e-2f, 1.104259e-4f, -6.9698e-7f, 1.0031e-9f};

// Pressure correction Rp = 1 + P·(e1 + e2·P + e3·P²)/(1 + d1·T + d2·T² + (d3 + d4·T)·R).
constexpr Coefficients<3> kPressureNumerator{2.070e-5f, -6.370e-10f, 3.989e-15f};
constexpr Coefficients<3> kPressureDenominator{1.0f, 3.426e-2f, 4.464e-4f};
constexpr Coefficients<2> kPressureDenominatorR{4.215e-1f, -3.107e-3f};

[[gnu::always_inline]] inline float practicalSalinity(float conductivityRatio, float temperature, float pressure) {
  const double r = conductivityRatio;
  const double t = temperature;
  const double p = pressure;
  const double dt = t - 15.0;
  const double pressureRatio =
      1.0 + p * polynomial(kPressureNumerator, p) /
                (polynomial(kPressureDenominator, t) + polynomial(kPressureDenominatorR, t) * r);
  const double standardRatio = polynomial(kStandardRatio, t);
  // X, the variable of both polynomials, is kept in single precision.
  const double x = static_cast<float>(std::sqrt(r / (pressureRatio * standardRatio)));
  const double correction = dt / (1.0 + kCorrectionScale * dt) * polynomial(kTemperatureCorrection, x);
  const float salinity = static_cast<float>(polynomial(kSalinity, x) + correction);
  // A NaN ratio passes on to give a NaN salinity, not a plausible 0.
  return conductivityRatio <= kSmallestRatio ? 0.0f : salinity;
}

}  // namespace

float salinityFromConductivity(float conductivityRatio, float temperature, float pressure) {
  return practicalSalinity(conductivityRatio, temperature, pressure);
}

namespace {

ONDRAVA_ARRAY_LOOP void salinityFromConductivityLoop(std::span<const float> conductivityRatio,
                                                     std::span<const float> temperature,
                                                     std::span<const float> pressure, std::span<float> out) {
  forEach<practicalSalinity>(out, conductivityRatio, temperature, pressure);
}

}  // namespace

void salinityFromConductivity(std::span<const float> conductivityRatio, std::span<const float> temperature,
                              std::span<const float> pressure, std::span<float> out) {
  salinityFromConductivityLoop(conductivityRatio, temperature, pressure, out);
}

}  // namespace ondrava::seawater
