/*
 * Computes the speed of sound in sea water from salinity, temperature and pressure by one of three
 * independent formulas. Each formula is a one-point kernel in the anonymous namespace, and both
 * the single-point functions and the array loop go through that same kernel. The two selecting
 * functions share a fallback: a formula that is neither Wilson nor the equation of state is
 * computed by Chen and Millero.
 */
#include <cmath>

#include "seawater/array_loop.hpp"
#include "seawater/lapse_rate_terms.hpp"
#include "seawater/polynomial.hpp"
#include "seawater/seawater.hpp"

namespace ondrava::seawater {

namespace {

// Chen and Millero: U = Cw + A·S + B·S^1.5 + D·S², each a polynomial in T for
// every power of the pressure in bars.
constexpr Coefficients<6> kPureWaterP0{1402.388f, 5.03711f, -5.80852e-2f, 3.3420e-4f, -1.47800e-6f, 3.1464e-9f};
constexpr Coefficients<5> kPureWaterP1{0.153563f, 6.8982e-4f, -8.1788e-6f, 1.3621e-7f, -6.1185e-10f};
constexpr Coefficients<5> kPureWaterP2{3.1260e-5f, -1.7107e-6f, 2.5974e-8f, -2.5335e-10f, 1.0405e-12f};
constexpr Coefficients<3> kPureWaterP3{-9.7729e-9f, 3.8504e-10f, -2.3643e-12f};
constexpr Coefficients<5> kSalinityP0{1.389f, -1.262e-2f, 7.164e-5f, 2.006e-6f, -3.21e-8f};
constexpr Coefficients<5> kSalinityP1{9.4742e-5f, -1.2580e-5f, -6.4885e-8f, 1.0507e-8f, -2.0122e-10f};
constexpr Coefficients<4> kSalinityP2{-3.9064e-7f, 9.1041e-9f, -1.6002e-10f, 7.988e-12f};
constexpr Coefficients<3> kSalinityP3{1.100e-10f, 6.649e-12f, -3.389e-13f};
constexpr Coefficients<2> kSalinity15P0{-1.922e-2f, -4.42e-5f};
constexpr Coefficients<2> kSalinity15P1{7.3637e-5f, 1.7945e-7f};
constexpr Coefficients<2> kSalinity2{1.727e-3f, -7.9836e-6f};  // in p

[[gnu::always_inline]] inline float chenMillero(float salinity, float temperature, float pressure) {
  const double s = salinity;
  const double t = temperature;
  const double pb = eos80::barsFromDecibars(pressure);
  // A negative S gives NaN here, which carries through to the result. At S = 0 the whole salinity
  // part drops out, leaving 1402.388 m/s at T = 0, P = 0.
  const double sqrtS = std::sqrt(s);
  const double pureWater =
      ((polynomial(kPureWaterP3, t) * pb + polynomial(kPureWaterP2, t)) * pb + polynomial(kPureWaterP1, t)) * pb +
      polynomial(kPureWaterP0, t);
  const double a =
      ((polynomial(kSalinityP3, t) * pb + polynomial(kSalinityP2, t)) * pb + polynomial(kSalinityP1, t)) * pb +
      polynomial(kSalinityP0, t);
  const double b = polynomial(kSalinity15P0, t) + polynomial(kSalinity15P1, t) * pb;
  const double d = polynomial(kSalinity2, pb);
  // Taking S out of the bracket turns b·√S into the S^1.5 term and d·S into the S² term. At S =
  // 35, T = 0, P = 0: 1402.388 + 48.615 - 3.980 + 2.116 = 1449.139.
  return static_cast<float>(pureWater + (a + b * sqrtS + d * s) * s);
}

[[gnu::always_inline]] inline float wilson(float salinity, float temperature, float pressure) {
  const double t = temperature;
  const double pb = eos80::barsFromDecibars(pressure);
  // Salinity counts from 35, so at S = 35, T = 0, P = 0 the corrections are all zero and the
  // constant 1449.14 remains.
  const double ds = salinity - 35.0;
  // The cubic temperature coefficient is -2.604e-4, not -2.6045e-4.
  const float vt = static_cast<float>((((7.9851e-6f * t - 2.604e-4f) * t - 4.4532e-2f) * t + 4.5721f) * t);
  const float vp = static_cast<float>((((-3.3603e-12f * pb + 3.5216e-9f) * pb + 1.0268e-5f) * pb + 1.60272e-1f) * pb);
  const float vs = static_cast<float>((1.69202e-3f * ds + 1.39799f) * ds);
  // Each term holds at least two of ds, t and pb, so this part vanishes when two of them are zero.
  const float vstp =
      static_cast<float>(ds * (-1.1244e-2f * t + 7.7711e-7f * t * t + 7.7016e-5f * pb - 1.2943e-7f * pb * pb +
                               3.158e-8f * pb * t + 1.579e-9f * pb * t * t) +
                         pb * (-1.8607e-4f * t + 7.4812e-6f * t * t + 4.5283e-8f * t * t * t) +
                         pb * pb * (-2.5294e-7f * t + 1.8563e-9f * t * t) - 1.9646e-10f * pb * pb * pb * t);
  // The parts are already rounded to float; the cast makes their sum run in double, with one more
  // rounding at the end.
  return static_cast<float>(1449.14f + static_cast<double>(vt) + vp + vs + vstp);
}

// √(1/(∂ρ/∂p along an isentrope)), with √S.
[[gnu::always_inline]] inline float fromEquationOfState(float salinity, float temperature, float pressure) {
  const double lapseRate = eos80::adiabaticLapseRate(salinity, temperature, pressure);
  // Chain rule: following an isentrope, the temperature changes by the lapse rate per dbar. With
  // the self-test values at S = 40, T = 40, P = 10000 the slope is 3.209e-4 · (-0.44312) +
  // 0.0034697 = 0.0033275, about 1733.6 m/s; the pressure derivative alone would give about
  // 1697.7.
  const double isentropicSlope = lapseRate * eos80::densityDerivativeT(salinity, temperature, pressure) +
                                 eos80::densityDerivativeP(salinity, temperature, pressure);
  return static_cast<float>(std::sqrt(eos80::kPascalsPerDecibar / isentropicSlope));
}

}  // namespace

float soundSpeedChenMillero(float salinity, float temperature, float pressure) {
  return chenMillero(salinity, temperature, pressure);
}

float soundSpeedWilson(float salinity, float temperature, float pressure) {
  return wilson(salinity, temperature, pressure);
}

float soundSpeedEos(float salinity, float temperature, float pressure) {
  return fromEquationOfState(salinity, temperature, pressure);
}

namespace {

ONDRAVA_ARRAY_LOOP void soundSpeedLoop(SoundSpeedFormula formula, std::span<const float> salinity,
                                       std::span<const float> temperature, std::span<const float> pressure,
                                       std::span<float> out) {
  // The choice is made once, outside the loop, and the kernel is a template argument, so no
  // element pays for a branch on the formula.
  switch (formula) {
    case SoundSpeedFormula::wilson:
      return forEach<wilson>(out, salinity, temperature, pressure);
    case SoundSpeedFormula::equationOfState:
      return forEach<fromEquationOfState>(out, salinity, temperature, pressure);
    case SoundSpeedFormula::chenMillero:
      break;
  }
  forEach<chenMillero>(out, salinity, temperature, pressure);
}

}  // namespace

void soundSpeed(SoundSpeedFormula formula, std::span<const float> salinity, std::span<const float> temperature,
                std::span<const float> pressure, std::span<float> out) {
  soundSpeedLoop(formula, salinity, temperature, pressure, out);
}

SoundSpeedFormula soundSpeedFormulaNumbered(int number) {
  switch (number) {
    case 2:
      return SoundSpeedFormula::wilson;
    case 3:
      return SoundSpeedFormula::equationOfState;
    default:
      return SoundSpeedFormula::chenMillero;
  }
}

float soundSpeed(SoundSpeedFormula formula, float salinity, float temperature, float pressure) {
  switch (formula) {
    case SoundSpeedFormula::wilson:
      return soundSpeedWilson(salinity, temperature, pressure);
    case SoundSpeedFormula::equationOfState:
      return soundSpeedEos(salinity, temperature, pressure);
    case SoundSpeedFormula::chenMillero:
      break;
  }
  return soundSpeedChenMillero(salinity, temperature, pressure);
}

}  // namespace ondrava::seawater
