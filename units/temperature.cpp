/*
 * Converts between Celsius, Fahrenheit and Kelvin with plain float arithmetic and no range check.
 */
#include "units/temperature.hpp"

namespace ondrava::units {
namespace {

constexpr float kFahrenheitPerCelsius = 1.8f;
// 5/9 cut to seven digits, so 212 °F gives about 99.99999 °C and round trips are not exact.
constexpr float kCelsiusPerFahrenheit = 0.5555555f;
constexpr float kFahrenheitAtZeroCelsius = 32.0f;
constexpr float kKelvinAtZeroCelsius = 273.15f;

}  // namespace

float celsiusToFahrenheit(float t) { return t * kFahrenheitPerCelsius + kFahrenheitAtZeroCelsius; }

float fahrenheitToCelsius(float t) { return (t - kFahrenheitAtZeroCelsius) * kCelsiusPerFahrenheit; }

float celsiusToKelvin(float t) { return t + kKelvinAtZeroCelsius; }

float kelvinToCelsius(float t) { return t - kKelvinAtZeroCelsius; }

}  // namespace ondrava::units
