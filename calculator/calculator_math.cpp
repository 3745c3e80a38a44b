/*
 * Converts angles between radians, decimal degrees and degrees.minutes, and computes the error
 * function and factorials, each from its argument alone.
 */
#include "calculator/calculator_math.hpp"

#include <cmath>

namespace ondrava::calculator {
namespace {

constexpr double kRadiansPerDegree = 0.017453292519944444;
constexpr double kDegreesPerRadian = 57.29577951307855;

}  // namespace

double degMinToRadians(double degMin) {
  // trunc cuts towards zero, so both parts keep the sign: -30.15 splits into -30 and -0.15, and
  // -0.15 / 0.6 makes it -30.25 degrees.
  const double degrees = std::trunc(degMin);
  return (degrees + (degMin - degrees) / 0.6) * kRadiansPerDegree;
}

double radiansToDegMin(double radians) { return degreesToDegMin(radians * kDegreesPerRadian); }

double degreesToDegMin(double degrees) {
  const double whole = std::trunc(degrees);
  return whole + (degrees - whole) * 0.6;
}

float errorFunction(float x) {
  constexpr float p = 0.3275911f;
  constexpr float a1 = 0.254829592f;
  constexpr float a2 = -0.284496736f;
  constexpr float a3 = 1.421413741f;
  constexpr float a4 = -1.453152027f;
  constexpr float a5 = 1.061405429f;
  // The approximation holds for x >= 0; a negative x takes the negated value of |x|, as the
  // function is odd.
  const double a = std::fabs(x);
  const double t = 1.0 / (1.0 + p * a);
  const double poly = ((((a5 * t + a4) * t + a3) * t + a2) * t + a1) * t;
  const double e = 1.0 - poly * std::exp(-(a * a));
  return static_cast<float>(x < 0 ? -e : e);
}

double factorial(int n) {
  double result = 1.0;
  for (int i = 2; i <= n; ++i) result *= i;
  return result;
}

}  // namespace ondrava::calculator
