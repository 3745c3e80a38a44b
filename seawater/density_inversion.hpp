#pragma once

// Salinity or temperature from a target in-situ density, by Newton iteration
// on EOS-80. Both stop when a step changes the unknown by no more than the
// tolerance or when the iteration limit is reached, and return the last
// iterate; the count of steps taken (1 to the limit, 1 also for a limit of 0
// or below) tells the caller which happened.
namespace ondrava::seawater {

// S (psu) at which ρ(S,T,P) is the target density (kg/m³). The search starts
// from the answer of the previous call (25 psu in a fresh program); every
// step is kept as the next start, whatever the inputs of the next call.
float salinityFromDensity(float temperature, float targetDensity, float pressure, float tolerance, int iterationLimit,
                          int& iterations);

// Returns the start of salinityFromDensity to 25 psu, as at program start.
void resetSalinityFromDensityStart();

// T (°C) at which ρ(S,T,P) is the target density (kg/m³), starting from 15 °C
// on every call.
float temperatureFromDensity(float salinity, float targetDensity, float pressure, float tolerance, int iterationLimit,
                             int& iterations);

}  // namespace ondrava::seawater
