/*
 * Inverts the equation of state by giving iterateNewton a step function that adds the density
 * misfit over the density derivative to the current unknown. The salinity search keeps its
 * starting value in the object between calls; the temperature search holds no state and begins
 * from a constant.
 */
#include "seawater/newton_iteration.hpp"
#include "seawater/seawater.hpp"

namespace ondrava::seawater {

namespace {

// Lies above the temperature of maximum density (3.982 °C at S = 0, P = 0, lower with salt or
// pressure), so the search begins where density falls as T rises.
constexpr float kTemperatureStart = 15.0f;

}  // namespace

IteratedSalinity SalinityFromDensity::solve(float temperature, float targetDensity, float pressure, float tolerance,
                                            int iterationLimit) {
  const NewtonResult result = iterateNewton(start_, tolerance, iterationLimit, [&](float s) {
    const double misfit = static_cast<double>(targetDensity) - density(s, temperature, pressure);
    return static_cast<float>(s + misfit / densityDerivativeS(s, temperature, pressure));
  });
  // An answer that is not finite, or one still moving at the limit, would
  // spoil every later search.
  start_ = result.converged ? result.value : kInitialStart;
  return {result.value, result.iterations};
}

IteratedTemperature temperatureFromDensity(float salinity, float targetDensity, float pressure, float tolerance,
                                           int iterationLimit) {
  const NewtonResult result = iterateNewton(kTemperatureStart, tolerance, iterationLimit, [&](float t) {
    const double misfit = static_cast<double>(targetDensity) - density(salinity, t, pressure);
    return static_cast<float>(t + misfit / densityDerivativeT(salinity, t, pressure));
  });
  return {result.value, result.iterations};
}

}  // namespace ondrava::seawater
