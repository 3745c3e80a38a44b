/*
 * Turns a latitude into rotation terms: degrees.minutes become radians first, then sine and cosine
 * are taken in double. rossbyParameter reuses the cosine parameter, already rounded to float.
 */
#include <cmath>

#include "seawater/constants.hpp"
#include "seawater/seawater.hpp"

namespace ondrava::seawater {

CoriolisParameters coriolisParameters(float latitude) {
  const double phi = radiansFromDegMin(latitude);
  const double twiceOmega = kEarthConstants.twiceRotationRate;
  return {static_cast<float>(std::sin(phi) * twiceOmega), static_cast<float>(std::cos(phi) * twiceOmega)};
}

float rossbyParameter(float latitude) {
  return static_cast<float>(static_cast<double>(coriolisParameters(latitude).cosine) / kEarthConstants.radius);
}

CentrifugalAcceleration centrifugalAcceleration(float latitude) {
  const double phi = radiansFromDegMin(latitude);
  const double omega = kEarthConstants.rotationRate;
  const double cosine = std::cos(phi);
  // The distance from the axis is R·cos φ, hence the cosine here and again in the vertical part;
  // at 45° both components equal half of R·Ω².
  const float total = static_cast<float>(kEarthConstants.radius * omega * omega * cosine);
  return {total, static_cast<float>(total * std::sin(phi)), static_cast<float>(total * cosine)};
}

}  // namespace ondrava::seawater
