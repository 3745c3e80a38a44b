#pragma once

namespace ondrava::seawater {

// Specific heat of sea water at constant pressure, J/(kg·°C): Millero et al.
// (1973) with the pressure terms of UNESCO 1983. Uses √S, so it has no value
// for S < 0.
// salinity: practical salinity, psu, 0..40
// temperature: in-situ temperature, °C, 0..35
// pressure: sea pressure, dbar, 0..10000
float heatCapacity(float salinity, float temperature, float pressure);

}  // namespace ondrava::seawater
