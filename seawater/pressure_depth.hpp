#pragma once

// Gravity, and the conversion between sea pressure and depth of UNESCO 1983
// for the standard ocean (S = 35, T = 0 °C). North and south of the same
// magnitude give the same values. Negative pressures and depths are taken
// through the same formulas.
// Argument order: pressure or depth first, then latitude.
// pressure: sea pressure, dbar, 0..10000
// depth: depth, m, positive downwards, 0..10000
// latitude: degrees.minutes, -90..90, negative south
namespace ondrava::seawater {

// g, m/s², at a latitude and a pressure.
float gravity(float pressure, float latitude);

// Depth, m.
float depthFromPressure(float pressure, float latitude);

// The end of the iteration of pressureFromDepth.
struct IteratedPressure {
  float pressure;  // the last iterate, dbar
  int iterations;  // steps taken, 1 to the limit (1 also for a limit of 0 or below)
};

// Pressure at a depth, by Newton iteration from 1.01·depth. Stops when a step
// changes the pressure by no more than the tolerance, when the iteration
// limit is reached, or at once when a step is not finite.
// tolerance: largest change of pressure, dbar, in a step that ends the iteration
// iterationLimit: most steps to take
IteratedPressure pressureFromDepth(float depth, float latitude, float tolerance, int iterationLimit);

}  // namespace ondrava::seawater
