#pragma once

// Gravity, and the conversion between sea pressure (decibars) and depth
// (metres, positive downwards) of UNESCO 1983 for the standard ocean
// (S = 35, T = 0 °C). Latitudes in degrees.minutes; north and south of the
// same magnitude give the same values. Negative pressures and depths are
// taken through the same formulas.
namespace ondrava::seawater {

// g (m/s²) at a latitude and a pressure.
float gravity(float pressure, float latitude);

float depthFromPressure(float pressure, float latitude);

// The pressure at a depth, by Newton iteration from 1.01·depth until a step
// changes it by no more than the tolerance (decibars) or the iteration limit
// is reached. Returns the last iterate; the count of steps taken is 1 to the
// limit (1 also for a limit of 0 or below).
float pressureFromDepth(float depth, float latitude, float tolerance, int iterationLimit, int& iterations);

}  // namespace ondrava::seawater
