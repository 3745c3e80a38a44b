#pragma once

namespace ondrava::seawater {

// Practical salinity (PSS-78), psu, from the conductivity ratio. A ratio of
// 0.0005 or less gives 0, a NaN ratio NaN. Outside the ranges below the
// polynomials are used as they stand.
// Argument order: the ratio first, then temperature and pressure.
// conductivityRatio: R = C(S,T,P)/C(35,15,0), dimensionless; PSS-78 holds where it gives 2..42 psu
// temperature: in-situ temperature, °C, -2..35
// pressure: sea pressure, dbar, 0..10000
float salinityFromConductivity(float conductivityRatio, float temperature, float pressure);

}  // namespace ondrava::seawater
