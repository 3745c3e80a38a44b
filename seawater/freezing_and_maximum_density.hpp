#pragma once

// Two characteristic temperatures of sea water, °C.
// Argument order: salinity, then pressure.
namespace ondrava::seawater {

// Freezing point (UNESCO 1983). Uses √S, so it has no value for S < 0.
// salinity: practical salinity, psu, 4..40
// pressure: sea pressure, dbar, 0..500
float freezingTemperature(float salinity, float pressure);

// Temperature of maximum density; defined for any salinity.
// salinity: practical salinity, psu, 0..42
// pressure: sea pressure, dbar, 0..10000
float maxDensityTemperature(float salinity, float pressure);

}  // namespace ondrava::seawater
