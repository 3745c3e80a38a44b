#pragma once

// The calculator's own conversions and special functions, in double
// precision unless said otherwise. Angles in degrees are written as
// degrees.minutes: 30.15 is 30°15′, and a negative angle carries its sign in
// both parts (-30.15 is -30°15′).
namespace ondrava::calculator {

// An angle in degrees.minutes, in radians. The factor belongs to the
// keypad's π of 3.14159265359, so 180 gives exactly that.
double degMinToRadians(double degMin);

// An angle in radians, in degrees.minutes, with the same π.
double radiansToDegMin(double radians);

// Decimal degrees (30.5) in degrees.minutes (30.30).
double degreesToDegMin(double degrees);

// The error function to single precision (Abramowitz and Stegun 7.1.26,
// absolute error below 1.5e-7).
float errorFunction(float x);

// n! for n >= 2, and 1 for every smaller n, negative ones included; 170 is
// the largest n whose factorial a double holds.
double factorial(int n);

}  // namespace ondrava::calculator
