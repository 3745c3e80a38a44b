#pragma once

// Latitudes and longitudes are typed and stored as degrees.minutes: the
// integer part is degrees, the fraction minutes divided by 100, so 45.30 is
// 45°30′ and -45.30 is 45°30′ S. Minutes of 60 or more are taken as they
// stand (45.75 is 46.25°).
namespace ondrava::seawater {

// Degrees.minutes to decimal degrees.
float degreesFromDegMin(float degMin);

// Decimal degrees to degrees.minutes.
float degMinFromDegrees(float degrees);

float radiansFromDegrees(float degrees);

float radiansFromDegMin(float degMin);

}  // namespace ondrava::seawater
