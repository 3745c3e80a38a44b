#include "seawater/density_inversion.hpp"

#include "seawater/density_derivatives.hpp"
#include "seawater/equation_of_state.hpp"
#include "seawater/newton_iteration.hpp"

namespace ondrava::seawater {

namespace {

constexpr float kInitialSalinityStart = 25.0f;
constexpr float kTemperatureStart = 15.0f;

// Carried from call to call for the whole run.
float salinityStart = kInitialSalinityStart;

}  // namespace

float salinityFromDensity(float temperature, float targetDensity, float pressure, float tolerance, int iterationLimit,
                          int& iterations) {
  const NewtonResult result = iterateNewton(salinityStart, tolerance, iterationLimit, [&](float s) {
    const double misfit = static_cast<double>(targetDensity) - density(s, temperature, pressure);
    return static_cast<float>(s + misfit / densityDerivativeS(s, temperature, pressure));
  });
  salinityStart = result.value;
  iterations = result.iterations;
  return result.value;
}

void resetSalinityFromDensityStart() { salinityStart = kInitialSalinityStart; }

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
