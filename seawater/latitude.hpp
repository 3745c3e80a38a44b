#pragma once

// Latitudes and longitudes are typed and stored as degrees.minutes: the
// integer part is degrees, the fraction minutes divided by 100, so 45.30 is
// 45°30′ and -45.30 is 45°30′ S. Minutes of 60 or more are taken as they
// stand (45.75 is 46.25°). The conversions take any angle.
namespace ondrava::seawater {

// Decimal degrees.
// degMin: angle, degrees.minutes
float degreesFromDegMin(float degMin);

// Degrees.minutes.
// degrees: angle, decimal degrees
float degMinFromDegrees(float degrees);

// Radians.
// degrees: angle, decimal degrees
float radiansFromDegrees(float degrees);

// Radians.
// degMin: angle, degrees.minutes
float radiansFromDegMin(float degMin);

}  // namespace ondrava::seawater
