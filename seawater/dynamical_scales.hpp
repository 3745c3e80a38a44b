#pragma once

// Time and length scales of rotating ocean dynamics. Those built on the
// Coriolis parameter f use its magnitude, so southern latitudes give the same
// values as northern ones; on the equator they have no finite value.
// Arguments:
// latitude: degrees.minutes, -90..90, negative south
// verticalViscosity: vertical eddy viscosity Av, m²/s, > 0
// depth: water depth H, m, ≥ 0
namespace ondrava::seawater {

// The inertial period 2π/|f|, s.
float inertialPeriod(float latitude);

// The Ekman layer scale √(2·Av/|f|), m. There is no factor π.
float ekmanDepth(float verticalViscosity, float latitude);

// The speed of long gravity waves √(g·H), m/s, with the surface gravity of
// the latitude. Has no value for H < 0.
float longWaveSpeed(float depth, float latitude);

// The barotropic radius of deformation √(g·H)/|f|, m.
float deformationRadius(float depth, float latitude);

}  // namespace ondrava::seawater
