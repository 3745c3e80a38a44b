#pragma once

// The Earth's rotation at a latitude in degrees.minutes (negative south).
namespace ondrava::seawater {

// The Coriolis parameter f = 2Ω·sin φ (1/s, negative south of the equator);
// also gives 2Ω·cos φ.
float coriolisParameter(float latitude, float& cosineParameter);

// β = 2Ω·cos φ / R, 1/(m·s).
float rossbyParameter(float latitude);

// The centrifugal acceleration of the Earth's rotation, m/s², with its
// horizontal and vertical components.
float centrifugalAcceleration(float latitude, float& horizontal, float& vertical);

}  // namespace ondrava::seawater
