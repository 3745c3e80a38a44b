#pragma once

// Distances on the Earth between positions in degrees.minutes.
namespace ondrava::seawater {

// The length of one degree of longitude at a latitude, m; also gives the
// length of one degree of latitude there.
float degreeLengths(float latitude, float& latitudeDegreeLength);

// The distance between two stations, m, in the plane approximation with the
// degree lengths of their mean latitude. The difference of the longitudes is
// taken the short way round, so stations either side of the 180th meridian
// are near each other.
float stationDistance(float latitude1, float longitude1, float latitude2, float longitude2);

}  // namespace ondrava::seawater
