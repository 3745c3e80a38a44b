#pragma once

#include "seawater/density_derivative_terms.hpp"
#include "seawater/heat_capacity_terms.hpp"

// The adiabatic lapse rate of the equation of state, which potential
// temperature and the sound speed of the equation of state build on.
namespace ondrava::seawater::eos80 {

inline constexpr double kCelsiusZero = 273.15;
inline constexpr double kPascalsPerDecibar = 1.0e4;

// T·α/(ρ·cp), °C/dbar, with the absolute temperature and α = -(1/ρ)·∂ρ/∂T.
// salinity: practical salinity, psu, 0..42
// temperature: in-situ temperature, °C, -2..40
// pressure: sea pressure, dbar, 0..10000
[[gnu::always_inline]] inline float adiabaticLapseRate(float salinity, float temperature, float pressure) {
  const double rho = densityState(salinity, temperature, pressure).inSituDensity;
  const double slope = densityDerivativeT(salinity, temperature, pressure);
  const double cp = heat::heatCapacity(salinity, temperature, pressure);
  return static_cast<float>(-(temperature + kCelsiusZero) * slope * kPascalsPerDecibar / (rho * rho * cp));
}

}  // namespace ondrava::seawater::eos80
