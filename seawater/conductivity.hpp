#pragma once

namespace ondrava::seawater {

// Practical salinity (PSS-78) from the conductivity ratio
// R = C(S,T,P)/C(35,15,0), T in °C and P in decibars. A ratio of 0.0005 or
// less gives 0. Outside 2-42 psu and -2-35 °C the polynomials are used as
// they stand.
float salinityFromConductivity(float conductivityRatio, float temperature, float pressure);

}  // namespace ondrava::seawater
