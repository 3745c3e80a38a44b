#pragma once

#include <cmath>

#include "seawater/eos80_terms.hpp"

// The derivatives of EOS-80 in-situ density by temperature and by pressure,
// which the lapse rate and the sound speed of the equation of state build on.
// s: practical salinity, psu, 0..42
// t: in-situ temperature, °C, -2..40
// p: sea pressure, dbar, 0..10000
namespace ondrava::seawater::eos80 {

// Temperature derivatives of the EOS-80 polynomials.
inline constexpr auto kPureWaterSigmaByT = derivative(kPureWaterSigma);
inline constexpr auto kDensitySByT = derivative(kDensityS);
inline constexpr auto kDensityS15ByT = derivative(kDensityS15);
inline constexpr auto kPureWaterModulusByT = [] {
  auto d = derivative(kPureWaterModulus);
  d[3] = -2.062115e-4f;  // 4·e4, kept at seven digits rather than the exact product
  return d;
}();
inline constexpr auto kModulusSByT = derivative(kModulusS);
inline constexpr auto kModulusS15ByT = derivative(kModulusS15);
inline constexpr auto kLinearPressureByT = derivative(kLinearPressure);
inline constexpr auto kLinearPressureSByT = derivative(kLinearPressureS);
inline constexpr auto kQuadraticPressureByT = derivative(kQuadraticPressure);
inline constexpr auto kQuadraticPressureSByT = derivative(kQuadraticPressureS);

// ∂ρ/∂x of ρ = ρ0·K/(K - p) from ∂ρ0/∂x and ∂K/∂x, p in bars.
[[gnu::always_inline]] inline float inSituDerivative(double surfaceDensity, double surfaceDerivative, double modulus,
                                                     double modulusDerivative, double pb) {
  const double reduced = modulus - pb;
  return static_cast<float>((surfaceDerivative * modulus * reduced - pb * surfaceDensity * modulusDerivative) /
                            (reduced * reduced));
}

// ∂ρ/∂T, kg/(m³·°C), with √|S|; at P = 0 exactly that of ρ(S,T,0).
[[gnu::always_inline]] inline float densityDerivativeT(float salinity, float temperature, float pressure) {
  const double s = salinity;
  const double t = temperature;
  const double sqrtS = std::sqrt(std::fabs(s));
  const double surfaceDerivative =
      (polynomial(kDensitySByT, t) * s + polynomial(kDensityS15ByT, t) * s * sqrtS + polynomial(kPureWaterSigmaByT, t));
  const auto [surfaceDensity, modulus] = densityAndModulus(salinity, temperature, pressure);
  const double pb = barsFromDecibars(pressure);
  const double modulusDerivative =
      (polynomial(kPureWaterModulusByT, t) + polynomial(kModulusSByT, t) * s +
       polynomial(kModulusS15ByT, t) * s * sqrtS +
       (polynomial(kLinearPressureByT, t) + polynomial(kLinearPressureSByT, t) * s) * pb +
       (polynomial(kQuadraticPressureByT, t) + polynomial(kQuadraticPressureSByT, t) * s) * pb * pb);
  const float inSitu = inSituDerivative(surfaceDensity, surfaceDerivative, modulus, modulusDerivative, pb);
  return pressure == 0.0f ? static_cast<float>(surfaceDerivative) : inSitu;
}

// ∂ρ/∂P, kg/(m³·dbar), with √S.
[[gnu::always_inline]] inline float densityDerivativeP(float salinity, float temperature, float pressure) {
  const auto [surfaceDensity, modulus] = densityAndModulus(salinity, temperature, pressure);
  const double s = salinity;
  const double t = temperature;
  const double pb = barsFromDecibars(pressure);
  const double sqrtS = std::sqrt(s);
  const double modulusByPressure = linearPressureTerm(s, t, s * sqrtS) + 2.0 * quadraticPressureTerm(s, t) * pb;
  const double reduced = modulus - pb;
  // The factor 0.1 turns the derivative per bar into one per decibar.
  return static_cast<float>(0.1f * static_cast<double>(surfaceDensity) * (modulus - pb * modulusByPressure) /
                            (reduced * reduced));
}

}  // namespace ondrava::seawater::eos80
