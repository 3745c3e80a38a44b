#pragma once

// Adiabatic lapse rate of sea water, °C/dbar, and the potential temperature
// integrated from it. Every routine takes, in this order:
// salinity: practical salinity, psu, 0..42
// temperature: in-situ temperature, °C, -2..40
// pressure: sea pressure, dbar, 0..10000
namespace ondrava::seawater {

// A routine giving the adiabatic lapse rate at (S, T, P).
using LapseRate = float (*)(float salinity, float temperature, float pressure);

// Bryden (1973) in the form of UNESCO 1983; defined for any salinity.
float adiabaticLapseRateBryden(float salinity, float temperature, float pressure);

// From the equation of state and the specific heat: T·α/(ρ·cp) with the
// absolute temperature and α = -(1/ρ)·∂ρ/∂T. Needs S ≥ 0.
float adiabaticLapseRateEos(float salinity, float temperature, float pressure);

// The formulas by their numbers in the settings.
enum class LapseRateFormula { bryden = 1, equationOfState = 2 };

// The formula of a number in the settings: 2 the equation of state, 1 (or
// any other) Bryden.
LapseRateFormula lapseRateFormulaNumbered(int number);

// The routine of a formula.
LapseRate lapseRateFormula(LapseRateFormula formula);

// Potential temperature θ, °C, at the reference pressure by one fourth-order
// Runge-Kutta step over the whole interval (Fofonoff 1977), calling the lapse
// rate four times. P equal to the reference pressure gives T exactly.
// referencePressure: sea pressure, dbar, 0..10000, above or below P
// lapseRate: the lapse-rate routine to integrate
float potentialTemperature(float salinity, float temperature, float pressure, float referencePressure,
                           LapseRate lapseRate);

}  // namespace ondrava::seawater
