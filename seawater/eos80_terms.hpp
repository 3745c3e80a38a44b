#pragma once

#include <cmath>

#include "seawater/eos80_coefficients.hpp"
#include "seawater/seawater.hpp"

// The pieces of EOS-80 that several routines share. Each takes S^1.5 from its
// caller, since some callers form it with √|S| and others with √S.
// s: practical salinity, psu, 0..42
// t: in-situ temperature, °C, -2..40
// s15: S^1.5, psu^1.5
namespace ondrava::seawater::eos80 {

// ρ(S,T,0) - 1000, kg/m³.
inline double surfaceSigma(double s, double t, double s15) {
  return polynomial(kDensityS, t) * s + polynomial(kDensityS15, t) * s15 + kDensityS2 * s * s +
         polynomial(kPureWaterSigma, t);
}

// K(S,T,0), bars.
inline double surfaceModulus(double s, double t, double s15) {
  return polynomial(kPureWaterModulus, t) + polynomial(kModulusS, t) * s + polynomial(kModulusS15, t) * s15;
}

// A of K = K(S,T,0) + A·p + B·p², p in bars; dimensionless.
inline double linearPressureTerm(double s, double t, double s15) {
  return polynomial(kLinearPressure, t) + polynomial(kLinearPressureS, t) * s + kLinearPressureS15 * s15;
}

// B of K = K(S,T,0) + A·p + B·p², 1/bar.
inline double quadraticPressureTerm(double s, double t) {
  return polynomial(kQuadraticPressure, t) + polynomial(kQuadraticPressureS, t) * s;
}

// Sea pressure in decibars to the bars the formulas work in.
// p: sea pressure, dbar, 0..10000
inline float barsFromDecibars(float p) { return static_cast<float>(0.1f * static_cast<double>(p)); }

// ρ(S,T,0) and K(S,T,P) with √|S|, as secantBulkModulus gives them out.
// Always inlined: it is the core of every density evaluation.
// salinity: practical salinity, psu, 0..42
// temperature: in-situ temperature, °C, -2..40
// pressure: sea pressure, dbar, 0..10000
[[gnu::always_inline]] inline DensityAndModulus densityAndModulus(float salinity, float temperature, float pressure) {
  const double s = salinity;
  const double t = temperature;
  const double s15 = s * std::sqrt(std::fabs(s));
  const float surfaceDensity = static_cast<float>(surfaceSigma(s, t, s15) + 1000.0);
  const double modulus0 = surfaceModulus(s, t, s15);
  const double pb = barsFromDecibars(pressure);
  const double a = linearPressureTerm(s, t, s15);
  const double b = quadraticPressureTerm(s, t);
  // At the surface exactly, the pressure terms do not count (selected, not
  // branched on, so that array loops vectorise).
  const double modulus = pressure == 0.0f ? modulus0 : modulus0 + (a + b * pb) * pb;
  return {surfaceDensity, static_cast<float>(modulus)};
}

// The densities of densityState. At P = 0 exactly the in-situ values are
// copies of the surface values.
[[gnu::always_inline]] inline DensityState densityState(float salinity, float temperature, float pressure) {
  const auto core = densityAndModulus(salinity, temperature, pressure);
  const float surfaceDensity = core.surfaceDensity;
  const float surfaceSigma = static_cast<float>(surfaceDensity - 1000.0);
  // ρ(S,T,0)/(1 - p/K) with a single division.
  const double pb = barsFromDecibars(pressure);
  const double modulus = core.bulkModulus;
  const float compressed = static_cast<float>(surfaceDensity * modulus / (modulus - pb));
  const float rho = pressure == 0.0f ? surfaceDensity : compressed;
  return {rho, surfaceDensity, surfaceSigma, static_cast<float>(rho - 1000.0)};
}

}  // namespace ondrava::seawater::eos80
