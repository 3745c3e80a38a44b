#pragma once

#include "seawater/eos80_coefficients.hpp"

// The pieces of EOS-80 that several routines share. Each takes the square
// root of salinity from its caller, since some callers use √|S| and others √S.
namespace ondrava::seawater::eos80 {

// ρ(S,T,0) - 1000.
inline double surfaceSigma(double s, double t, double sqrtS) {
  return polynomial(kDensityS, t) * s + polynomial(kDensityS15, t) * s * sqrtS +
         kDensityS2 * s * s + polynomial(kPureWaterSigma, t);
}

// K(S,T,0), bars.
inline double surfaceModulus(double s, double t, double sqrtS) {
  return polynomial(kPureWaterModulus, t) + polynomial(kModulusS, t) * s +
         polynomial(kModulusS15, t) * s * sqrtS;
}

// A of K = K(S,T,0) + A·p + B·p².
inline double linearPressureTerm(double s, double t, double sqrtS) {
  return polynomial(kLinearPressure, t) + polynomial(kLinearPressureS, t) * s +
         kLinearPressureS15 * s * sqrtS;
}

// B of K = K(S,T,0) + A·p + B·p².
inline double quadraticPressureTerm(double s, double t) {
  return polynomial(kQuadraticPressure, t) + polynomial(kQuadraticPressureS, t) * s;
}

// Sea pressure in decibars to the bars the formulas work in.
inline float barsFromDecibars(float p) { return static_cast<float>(0.1f * static_cast<double>(p)); }

}  // namespace ondrava::seawater::eos80
