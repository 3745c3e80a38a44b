#pragma once

#include "seawater/polynomial.hpp"

// EOS-80 (UNESCO 1981): the one-atmosphere density (kg/m³) and the secant
// bulk modulus (bars), as polynomials in temperature (°C), lowest power first,
// times powers of salinity (psu) and of pressure (bars).
namespace ondrava::seawater::eos80 {

// Pure-water density less 1000 kg/m³ (a0 - 1000 = -0.157406, then a1..a5):
// forming the anomaly first keeps the digits that 1000 would swallow.
inline constexpr Coefficients<6> kPureWaterSigma{-0.157406f,   6.793952e-2f,  -9.095290e-3f,
                                                 1.001685e-4f, -1.120083e-6f, 6.536332e-9f};
inline constexpr Coefficients<5> kDensityS{// b0..b4, times S
                                           8.24493e-1f, -4.0899e-3f, 7.6438e-5f, -8.2467e-7f, 5.3875e-9f};
inline constexpr Coefficients<3> kDensityS15{// c0..c2, times S^1.5
                                             -5.72466e-3f, 1.0227e-4f, -1.6546e-6f};
inline constexpr float kDensityS2 = 4.8314e-4f;  // d0, times S²

inline constexpr Coefficients<5> kPureWaterModulus{// e0..e4
                                                   19652.21f, 148.4206f, -2.327105f, 1.360477e-2f, -5.155288e-5f};
inline constexpr Coefficients<4> kModulusS{// f0..f3, times S
                                           54.6746f, -0.603459f, 1.09987e-2f, -6.1670e-5f};
inline constexpr Coefficients<3> kModulusS15{// g0..g2, times S^1.5
                                             7.944e-2f, 1.6483e-2f, -5.3009e-4f};

inline constexpr Coefficients<4> kLinearPressure{// h0..h3, times p
                                                 3.239908f, 1.43713e-3f, 1.16092e-4f, -5.77905e-7f};
inline constexpr Coefficients<3> kLinearPressureS{// i0..i2, times S·p
                                                  2.2838e-3f, -1.0981e-5f, -1.6078e-6f};
inline constexpr float kLinearPressureS15 = 1.91075e-4f;  // j0, times S^1.5·p
inline constexpr Coefficients<3> kQuadraticPressure{      // k0..k2, times p²
                                                    8.50935e-5f, -6.12293e-6f, 5.2787e-8f};
inline constexpr Coefficients<3> kQuadraticPressureS{// m0..m2, times S·p²
                                                     -9.9348e-7f, 2.0816e-8f, 9.1697e-10f};

}  // namespace ondrava::seawater::eos80
