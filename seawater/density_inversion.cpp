#include "seawater/density_inversion.hpp"

#include "seawater/density_derivatives.hpp"
#include "seawater/equation_of_state.hpp"
#include "seawater/newton_iteration.hpp"

namespace ondrava::seawater {

namespace {

constexpr float kTemperatureStart = 15.0f;

}  // namespace

float SalinityFromDensity::solve(float temperature, float targetDensity, float pressure, float tolerance,
                                 int iterationLimit, int& iterations) {
  const NewtonResult result = iterateNewton(start_, tolerance, iterationLimit, [&](float s) {
    const double misfit = static_cast<double>(targetDensity) - density(s, temperature, pressure);
    return static_cast<float>(s + misfit / densityDerivativeS(s, temperature, pressure));
  });
  // An answer that is not finite, or one still moving at the limit, would
  // spoil every later search.
  start_ = result.converged ? result.value : kInitialStart;
  iterations = result.iterations;
  return result.value;
}

float temperatureFromDensity(float salinity, float targetDensity, float pressure, float tolerance, int iterationLimit,
                             int& iterations) {
  const NewtonResult result = iterateNewton(kTemperatureStart, tolerance, iterationLimit, [&](float t) {
    const double misfit = static_cast<double>(targetDensity) - density(salinity, t, pressure);
    return static_cast<float>(t + misfit / densityDerivativeT(salinity, t, pressure));
  });
  iterations = result.iterations;
  return result.value;
}

}  // namespace ondrava::seawater
