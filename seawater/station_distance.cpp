/*
 * Converts positions from degrees.minutes and measures the distance between two stations on a
 * plane scaled by the degree lengths at their mean latitude.
 */
#include <cmath>

#include "seawater/seawater.hpp"

namespace ondrava::seawater {

DegreeLengths degreeLengths(float latitude) {
  const double phi = radiansFromDegMin(latitude);
  return {static_cast<float>(111321.0 * std::cos(phi) - 94.0 * std::cos(3.0 * phi)),
          static_cast<float>(111143.0 - 562.0 * std::cos(2.0 * phi))};
}

float stationDistance(float latitude1, float longitude1, float latitude2, float longitude2) {
  const float lat1 = degreesFromDegMin(latitude1);
  const float lat2 = degreesFromDegMin(latitude2);
  // Averaged in decimal degrees: 45.30 and 46.00 are 45.5 and 46, mean 45.75.
  const float meanLatitude = static_cast<float>((static_cast<double>(lat1) + lat2) / 2.0);
  const DegreeLengths lengths = degreeLengths(degMinFromDegrees(meanLatitude));
  const double latitudeDegree = lengths.ofLatitude;
  const double longitudeDegree = lengths.ofLongitude;
  const double northward = static_cast<double>(lat1) - lat2;
  // Longitudes 179 and -179 differ by 358, which the remainder turns into -2.
  const double eastward =
      std::remainder(static_cast<double>(degreesFromDegMin(longitude1)) - degreesFromDegMin(longitude2), 360.0);
  return static_cast<float>(std::hypot(northward * latitudeDegree, eastward * longitudeDegree));
}

}  // namespace ondrava::seawater
