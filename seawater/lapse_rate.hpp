#pragma once

// Adiabatic lapse rate of sea water, °C per decibar, from S (psu), T (°C) and
// P (decibars), and the potential temperature integrated from it.
namespace ondrava::seawater {

// A routine giving the adiabatic lapse rate at (S, T, P).
using LapseRate = float (*)(float salinity, float temperature, float pressure);

// Bryden (1973) in the form of UNESCO 1983; defined for any salinity.
float adiabaticLapseRateBryden(float salinity, float temperature, float pressure);

// From the equation of state and the specific heat: T·α/(ρ·cp) with the
// absolute temperature and α = -(1/ρ)·∂ρ/∂T. Needs S ≥ 0.
float adiabaticLapseRateEos(float salinity, float temperature, float pressure);

// Potential temperature θ (°C) at the reference pressure (decibars, above or
// below P) by one fourth-order Runge-Kutta step over the whole interval
// (Fofonoff 1977), calling the lapse rate four times. P equal to the
// reference pressure gives T exactly.
float potentialTemperature(float salinity, float temperature, float pressure, float referencePressure,
                           LapseRate lapseRate);

}  // namespace ondrava::seawater
