#pragma once

// The Earth's rotation at a latitude.
// latitude: degrees.minutes, -90..90, negative south
namespace ondrava::seawater {

// The Coriolis parameter f = 2Ω·sin φ, 1/s, negative south of the equator.
// cosineParameter: out, 2Ω·cos φ, 1/s
float coriolisParameter(float latitude, float& cosineParameter);

// β = 2Ω·cos φ / R, 1/(m·s).
float rossbyParameter(float latitude);

// The centrifugal acceleration of the Earth's rotation, m/s².
// horizontal: out, its horizontal component, m/s²
// vertical: out, its vertical component, m/s²
float centrifugalAcceleration(float latitude, float& horizontal, float& vertical);

}  // namespace ondrava::seawater
