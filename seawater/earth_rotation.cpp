#include "seawater/earth_rotation.hpp"

#include <cmath>

#include "seawater/constants.hpp"
#include "seawater/latitude.hpp"

namespace ondrava::seawater {

float coriolisParameter(float latitude, float& cosineParameter) {
  const double phi = radiansFromDegMin(latitude);
  const double twiceOmega = kEarthConstants.twiceRotationRate;
  cosineParameter = static_cast<float>(std::cos(phi) * twiceOmega);
  return static_cast<float>(std::sin(phi) * twiceOmega);
}

float rossbyParameter(float latitude) {
  float cosineParameter = 0.0f;
  coriolisParameter(latitude, cosineParameter);
  return static_cast<float>(static_cast<double>(cosineParameter) / kEarthConstants.radius);
}

float centrifugalAcceleration(float latitude, float& horizontal, float& vertical) {
  const double phi = radiansFromDegMin(latitude);
  const double omega = kEarthConstants.rotationRate;
  const double cosine = std::cos(phi);
  const float total = static_cast<float>(kEarthConstants.radius * omega * omega * cosine);
  horizontal = static_cast<float>(total * std::sin(phi));
  vertical = static_cast<float>(total * cosine);
  return total;
}

}  // namespace ondrava::seawater
