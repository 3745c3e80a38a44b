#pragma once

// Two characteristic temperatures of sea water, °C, from S (psu) and
// P (decibars).
namespace ondrava::seawater {

// Freezing point (UNESCO 1983). Uses √S, so it has no value for S < 0.
float freezingTemperature(float salinity, float pressure);

// Temperature of maximum density; defined for any salinity.
float maxDensityTemperature(float salinity, float pressure);

}  // namespace ondrava::seawater
