#pragma once

// The Earth's rotation at a latitude.
// latitude: degrees.minutes, -90..90, negative south
namespace ondrava::seawater {

// The two parameters of the Coriolis force at a latitude.
struct CoriolisParameters {
  float sine;    // the Coriolis parameter f = 2Ω·sin φ, 1/s, negative south of the equator
  float cosine;  // 2Ω·cos φ, 1/s
};

CoriolisParameters coriolisParameters(float latitude);

// β = 2Ω·cos φ / R, 1/(m·s).
float rossbyParameter(float latitude);

// The centrifugal acceleration of the Earth's rotation.
struct CentrifugalAcceleration {
  float total;       // m/s²
  float horizontal;  // its horizontal component, m/s²
  float vertical;    // its vertical component, m/s²
};

CentrifugalAcceleration centrifugalAcceleration(float latitude);

}  // namespace ondrava::seawater
