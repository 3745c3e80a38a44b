#pragma once

namespace ondrava::seawater {

// Specific heat of sea water at constant pressure, J/(kg·°C), from S (psu),
// T (°C) and P (decibars): Millero et al. (1973) with the pressure terms of
// UNESCO 1983. Uses √S, so it has no value for S < 0.
float heatCapacity(float salinity, float temperature, float pressure);

}  // namespace ondrava::seawater
