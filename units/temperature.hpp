#pragma once

// Temperature scales, in single precision.
namespace ondrava::units {

float celsiusToFahrenheit(float t);
float fahrenheitToCelsius(float t);
float celsiusToKelvin(float t);
float kelvinToCelsius(float t);

}  // namespace ondrava::units
