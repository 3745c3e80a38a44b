#include <cmath>

#include "seawater/eos80_terms.hpp"
#include "seawater/seawater.hpp"

namespace ondrava::seawater {

using namespace eos80;

namespace {

// Temperature derivatives of the EOS-80 polynomials.
constexpr auto kPureWaterSigmaByT = derivative(kPureWaterSigma);
constexpr auto kDensitySByT = derivative(kDensityS);
constexpr auto kDensityS15ByT = derivative(kDensityS15);
constexpr auto kPureWaterModulusByT = [] {
  auto d = derivative(kPureWaterModulus);
  d[3] = -2.062115e-4f;  // 4·e4, kept at seven digits rather than the exact product
  return d;
}();
constexpr auto kModulusSByT = derivative(kModulusS);
constexpr auto kModulusS15ByT = derivative(kModulusS15);
constexpr auto kLinearPressureByT = derivative(kLinearPressure);
constexpr auto kLinearPressureSByT = derivative(kLinearPressureS);
constexpr auto kQuadraticPressureByT = derivative(kQuadraticPressure);
constexpr auto kQuadraticPressureSByT = derivative(kQuadraticPressureS);

// Salinity derivatives of the S^1.5 and S² terms.
constexpr auto kDensityS15ByS = scaled(kDensityS15, 1.5);
constexpr float kDensityS2ByS = static_cast<float>(2.0 * kDensityS2);
constexpr auto kModulusS15ByS = scaled(kModulusS15, 1.5);
constexpr float kLinearPressureS15ByS = static_cast<float>(1.5 * kLinearPressureS15);

// ∂ρ/∂x of ρ = ρ0·K/(K - p) from ∂ρ0/∂x and ∂K/∂x, p in bars.
float inSituDerivative(double surfaceDensity, double surfaceDerivative, double modulus, double modulusDerivative,
                       double pb) {
  const double reduced = modulus - pb;
  return static_cast<float>((surfaceDerivative * modulus * reduced - pb * surfaceDensity * modulusDerivative) /
                            (reduced * reduced));
}

using DensityDerivative = float (*)(float, float, float);

// A density derivative divided by ρ.
float perDensity(DensityDerivative derivativeOf, float salinity, float temperature, float pressure) {
  return static_cast<float>(static_cast<double>(derivativeOf(salinity, temperature, pressure)) /
                            density(salinity, temperature, pressure));
}

// The derivative of v = 1/ρ from that of ρ: -(∂ρ/∂x)/ρ².
float ofSpecificVolume(DensityDerivative derivativeOf, float salinity, float temperature, float pressure) {
  const double rho = density(salinity, temperature, pressure);
  return static_cast<float>(-derivativeOf(salinity, temperature, pressure) / (rho * rho));
}

}  // namespace

float densityDerivativeT(float salinity, float temperature, float pressure) {
  const double s = salinity;
  const double t = temperature;
  const double sqrtS = std::sqrt(std::fabs(s));
  const double surfaceDerivative =
      (polynomial(kDensitySByT, t) * s + polynomial(kDensityS15ByT, t) * s * sqrtS + polynomial(kPureWaterSigmaByT, t));
  if (pressure == 0.0f) return static_cast<float>(surfaceDerivative);
  const auto [surfaceDensity, modulus] = secantBulkModulus(salinity, temperature, pressure);
  const double pb = barsFromDecibars(pressure);
  const double modulusDerivative =
      (polynomial(kPureWaterModulusByT, t) + polynomial(kModulusSByT, t) * s +
       polynomial(kModulusS15ByT, t) * s * sqrtS +
       (polynomial(kLinearPressureByT, t) + polynomial(kLinearPressureSByT, t) * s) * pb +
       (polynomial(kQuadraticPressureByT, t) + polynomial(kQuadraticPressureSByT, t) * s) * pb * pb);
  return inSituDerivative(surfaceDensity, surfaceDerivative, modulus, modulusDerivative, pb);
}

float densityDerivativeS(float salinity, float temperature, float pressure) {
  const double s = salinity;
  const double t = temperature;
  const double sqrtS = std::sqrt(std::fabs(s));
  const double surfaceDerivative =
      (polynomial(kDensityS, t) + polynomial(kDensityS15ByS, t) * sqrtS + kDensityS2ByS * s);
  if (pressure == 0.0f) return static_cast<float>(surfaceDerivative);
  const auto [surfaceDensity, modulus] = secantBulkModulus(salinity, temperature, pressure);
  const double pb = barsFromDecibars(pressure);
  const double modulusDerivative = (polynomial(kModulusS, t) + polynomial(kModulusS15ByS, t) * sqrtS +
                                    (polynomial(kLinearPressureS, t) + kLinearPressureS15ByS * sqrtS) * pb +
                                    polynomial(kQuadraticPressureS, t) * pb * pb);
  return inSituDerivative(surfaceDensity, surfaceDerivative, modulus, modulusDerivative, pb);
}

float densityDerivativeP(float salinity, float temperature, float pressure) {
  const auto [surfaceDensity, modulus] = secantBulkModulus(salinity, temperature, pressure);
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

float thermalExpansion(float salinity, float temperature, float pressure) {
  return perDensity(densityDerivativeT, salinity, temperature, pressure);
}

float halineContraction(float salinity, float temperature, float pressure) {
  return perDensity(densityDerivativeS, salinity, temperature, pressure);
}

float isothermalCompressibility(float salinity, float temperature, float pressure) {
  return perDensity(densityDerivativeP, salinity, temperature, pressure);
}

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

float specificVolumeDerivativeP(float salinity, float temperature, float pressure) {
  return ofSpecificVolume(densityDerivativeP, salinity, temperature, pressure);
}

}  // namespace ondrava::seawater
