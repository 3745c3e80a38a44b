#pragma once

#include <cmath>

#include "seawater/eos80_terms.hpp"
#include "seawater/polynomial.hpp"

// The specific heat of sea water, shared by heatCapacity, its array loop and
// the lapse rate of the equation of state.
namespace ondrava::seawater::heat {

// One atmosphere: pure water, and the terms in S and S^1.5.
inline constexpr Coefficients<5> kPureWater{4217.4f, -3.720283f, 0.1412855f, -2.654387e-3f, 2.093236e-5f};
inline constexpr Coefficients<3> kSalinity{-7.643575f, 0.1072763f, -1.38385e-3f};
inline constexpr Coefficients<3> kSalinity15{0.1770383f, -4.07718e-3f, 5.148e-5f};

// Pressure terms of pure water, times p, p² and p³ (bars).
inline constexpr Coefficients<5> kPureWaterP1{-4.9592e-1f, 1.45747e-2f, -3.13885e-4f, 2.0357e-6f, 1.7168e-8f};
inline constexpr Coefficients<5> kPureWaterP2{2.4931e-4f, -1.08645e-5f, 2.87533e-7f, -4.0027e-9f, 2.2956e-11f};
inline constexpr Coefficients<4> kPureWaterP3{-5.422e-8f, 2.6380e-9f, -6.5637e-11f, 6.136e-13f};

// Salinity-dependent pressure terms.
inline constexpr Coefficients<5> kSalinityP1{4.9247e-3f, -1.28315e-4f, 9.802e-7f, 2.5941e-8f, -2.9179e-10f};
inline constexpr Coefficients<3> kSalinity15P1{-1.2331e-4f, -1.517e-6f, 3.122e-8f};
inline constexpr Coefficients<4> kSalinityP2{-2.9558e-6f, 1.17054e-7f, -2.3905e-9f, 1.8448e-11f};
inline constexpr float kSalinity15P2 = 9.971e-8f;
inline constexpr Coefficients<3> kSalinityP3{5.540e-10f, -1.7682e-11f, 3.513e-13f};
inline constexpr float kSalinity15P3ByT = -1.4300e-12f;

// cp, J/(kg·°C), with √S; at P = 0 exactly the one-atmosphere value.
[[gnu::always_inline]] inline float heatCapacity(float salinity, float temperature, float pressure) {
  const double s = salinity;
  const double t = temperature;
  const double sqrtS = std::sqrt(s);
  const double surface =
      polynomial(kPureWater, t) + polynomial(kSalinity, t) * s + polynomial(kSalinity15, t) * s * sqrtS;
  const double pb = eos80::barsFromDecibars(pressure);
  const double pureWater =
      ((polynomial(kPureWaterP3, t) * pb + polynomial(kPureWaterP2, t)) * pb + polynomial(kPureWaterP1, t)) * pb;
  const double linear = (polynomial(kSalinityP1, t) + polynomial(kSalinity15P1, t) * sqrtS) * s;
  const double quadratic = (polynomial(kSalinityP2, t) + kSalinity15P2 * sqrtS) * s;
  const double cubic = (polynomial(kSalinityP3, t) + kSalinity15P3ByT * t * sqrtS) * s;
  const double saline = ((cubic * pb + quadratic) * pb + linear) * pb;
  return static_cast<float>(pressure == 0.0f ? surface : surface + pureWater + saline);
}

}  // namespace ondrava::seawater::heat
