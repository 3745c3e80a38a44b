#include <cmath>

#include "seawater/constants.hpp"
#include "seawater/seawater.hpp"

namespace ondrava::seawater {

namespace {

// Minutes divided by 100, per degree.
constexpr float kDegMinPerDegree = 0.6f;

}  // namespace

// The whole degrees are truncated toward zero, so the fraction keeps the sign
// of the angle.

float degreesFromDegMin(float degMin) {
  const double whole = std::trunc(degMin);
  return static_cast<float>(whole + (degMin - whole) / kDegMinPerDegree);
}

float degMinFromDegrees(float degrees) {
  const double whole = std::trunc(degrees);
  return static_cast<float>(whole + (degrees - whole) * kDegMinPerDegree);
}

float radiansFromDegrees(float degrees) {
  return static_cast<float>(static_cast<double>(degrees) * kMathConstants.degreesToRadians);
}

float radiansFromDegMin(float degMin) { return radiansFromDegrees(degreesFromDegMin(degMin)); }

}  // namespace ondrava::seawater
