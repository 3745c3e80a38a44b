#pragma once

// Distances on the Earth between positions.
// latitude, latitude1, latitude2: degrees.minutes, -90..90, negative south
// longitude1, longitude2: degrees.minutes, -180..180 or 0..360, either way
namespace ondrava::seawater {

// The lengths of one degree at a latitude.
struct DegreeLengths {
  float ofLongitude;  // one degree of longitude, m
  float ofLatitude;   // one degree of latitude, m
};

DegreeLengths degreeLengths(float latitude);

// The distance between two stations, m, in the plane approximation with the
// degree lengths of their mean latitude. The difference of the longitudes is
// taken the short way round, so stations either side of the 180th meridian
// are near each other.
// Argument order: latitude then longitude of the first station, then of the
// second.
float stationDistance(float latitude1, float longitude1, float latitude2, float longitude2);

}  // namespace ondrava::seawater
