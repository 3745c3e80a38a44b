/*
 * Gives the public density derivatives and the coefficients formed from them. The derivatives by
 * temperature and pressure pass straight to the shared EOS-80 terms, while the one by salinity is
 * worked out here. The remaining routines divide one of these three by density, by its square or
 * by another derivative, through two small helpers that take the derivative as a function pointer.
 */
#include <cmath>

#include "seawater/density_derivative_terms.hpp"
#include "seawater/seawater.hpp"

namespace ondrava::seawater {

using eos80::barsFromDecibars;
using eos80::inSituDerivative;
using eos80::kDensityS;
using eos80::kDensityS15;
using eos80::kDensityS2;
using eos80::kLinearPressureS;
using eos80::kLinearPressureS15;
using eos80::kModulusS;
using eos80::kModulusS15;
using eos80::kQuadraticPressureS;

namespace {

// Salinity derivatives of the S^1.5 and S² terms.
constexpr auto kDensityS15ByS = scaled(kDensityS15, 1.5);
// c·S² has the derivative 2c·S; the factor S is supplied where the constant is used.
constexpr float kDensityS2ByS = static_cast<float>(2.0 * kDensityS2);
constexpr auto kModulusS15ByS = scaled(kModulusS15, 1.5);
constexpr float kLinearPressureS15ByS = static_cast<float>(1.5 * kLinearPressureS15);

using DensityDerivative = float (*)(float, float, float);

// A density derivative divided by ρ.
float perDensity(DensityDerivative derivativeOf, float salinity, float temperature, float pressure) {
  // With ∂ρ/∂T = -0.2 and ρ = 1025 this gives about -1.95e-4. Both values are taken at the same
  // salinity, temperature and pressure.
  return static_cast<float>(static_cast<double>(derivativeOf(salinity, temperature, pressure)) /
                            density(salinity, temperature, pressure));
}

// The derivative of v = 1/ρ from that of ρ: -(∂ρ/∂x)/ρ².
float ofSpecificVolume(DensityDerivative derivativeOf, float salinity, float temperature, float pressure) {
  const double rho = density(salinity, temperature, pressure);
  // The sign turns over: a density derivative of -0.2 at ρ = 1025 becomes about +1.9e-7, as volume
  // grows where density falls.
  return static_cast<float>(-derivativeOf(salinity, temperature, pressure) / (rho * rho));
}

}  // namespace

float densityDerivativeT(float salinity, float temperature, float pressure) {
  // The eos80 qualifier is needed: without it the call would name this function itself and never
  // end.
  return eos80::densityDerivativeT(salinity, temperature, pressure);
}

float densityDerivativeS(float salinity, float temperature, float pressure) {
  const double s = salinity;
  const double t = temperature;
  // S·√|S| has the derivative 1.5·√|S| on both sides of zero, so the 1.5 coefficients also hold
  // for a negative salinity.
  const double sqrtS = std::sqrt(std::fabs(s));
  const double surfaceDerivative =
      (polynomial(kDensityS, t) + polynomial(kDensityS15ByS, t) * sqrtS + kDensityS2ByS * s);
  // At zero pressure the general formula reduces to the surface derivative, so returning here
  // skips the modulus and its rounding.
  if (pressure == 0.0f) return static_cast<float>(surfaceDerivative);
  const auto [surfaceDensity, modulus] = secantBulkModulus(salinity, temperature, pressure);
  const double pb = barsFromDecibars(pressure);
  // The secant bulk modulus is a quadratic in pressure, so its derivative keeps the same powers of
  // pb; terms free of salinity drop out. The pressure must be in bars here, as in
  // inSituDerivative.
  const double modulusDerivative = (polynomial(kModulusS, t) + polynomial(kModulusS15ByS, t) * sqrtS +
                                    (polynomial(kLinearPressureS, t) + kLinearPressureS15ByS * sqrtS) * pb +
                                    polynomial(kQuadraticPressureS, t) * pb * pb);
  return inSituDerivative(surfaceDensity, surfaceDerivative, modulus, modulusDerivative, pb);
}

float densityDerivativeP(float salinity, float temperature, float pressure) {
  return eos80::densityDerivativeP(salinity, temperature, pressure);
}

float thermalExpansion(float salinity, float temperature, float pressure) {
  return perDensity(densityDerivativeT, salinity, temperature, pressure);
}

float halineContraction(float salinity, float temperature, float pressure) {
  return perDensity(densityDerivativeS, salinity, temperature, pressure);
}

float isothermalCompressibility(float salinity, float temperature, float pressure) {
  return perDensity(densityDerivativeP, salinity, temperature, pressure);
}

// The slope ∂S/∂T along a line of constant density is minus this ratio: -0.2 over 0.8 gives -0.25,
// so salinity must rise 0.25 psu per degree to hold the density.
float thermohalineDerivative(float salinity, float temperature, float pressure) {
  return static_cast<float>(static_cast<double>(densityDerivativeT(salinity, temperature, pressure)) /
                            densityDerivativeS(salinity, temperature, pressure));
}

float specificVolumeDerivativeT(float salinity, float temperature, float pressure) {
  return ofSpecificVolume(densityDerivativeT, salinity, temperature, pressure);
}

float specificVolumeDerivativeS(float salinity, float temperature, float pressure) {
  return ofSpecificVolume(densityDerivativeS, salinity, temperature, pressure);
}

// Density rises with pressure, so this is negative for ordinary sea water.
float specificVolumeDerivativeP(float salinity, float temperature, float pressure) {
  return ofSpecificVolume(densityDerivativeP, salinity, temperature, pressure);
}

}  // namespace ondrava::seawater
