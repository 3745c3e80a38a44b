#pragma once

// Speed of sound in sea water, m/s, by three formulas. Every routine takes, in
// this order:
// salinity: practical salinity, psu, 0..40 (Chen and Millero), 0..42 (the others)
// temperature: in-situ temperature, °C, 0..40 (Chen and Millero), -2..40 (the others)
// pressure: sea pressure, dbar, 0..10000
namespace ondrava::seawater {

// Chen and Millero (1977) in the form of UNESCO 1983. Uses √S, so it has no
// value for S < 0.
float soundSpeedChenMillero(float salinity, float temperature, float pressure);

// Wilson (1960), with the pressure in bars; defined for any salinity.
float soundSpeedWilson(float salinity, float temperature, float pressure);

// From the equation of state: √(1/(∂ρ/∂p along an isentrope)), with the
// lapse rate of the equation of state. Needs S ≥ 0.
float soundSpeedEos(float salinity, float temperature, float pressure);

// The formulas by their numbers in the settings.
enum class SoundSpeedFormula { chenMillero = 1, wilson = 2, equationOfState = 3 };

// The formula of a number in the settings: 2 Wilson, 3 the equation of
// state, 1 (or any other) Chen and Millero.
SoundSpeedFormula soundSpeedFormulaNumbered(int number);

// The sound speed by a formula.
float soundSpeed(SoundSpeedFormula formula, float salinity, float temperature, float pressure);

}  // namespace ondrava::seawater
