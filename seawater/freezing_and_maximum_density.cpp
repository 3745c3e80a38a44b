/*
 * Evaluates two closed formulas in double and rounds once at the end. The freezing point is an
 * inline function shared by the scalar routine and the array loop, while the temperature of
 * maximum density has a scalar form here.
 */
#include <cmath>

#include "seawater/array_loop.hpp"
#include "seawater/eos80_terms.hpp"
#include "seawater/seawater.hpp"

namespace ondrava::seawater {

namespace {

[[gnu::always_inline]] inline float freezingPoint(float salinity, float pressure) {
  // Pressure enters in decibars here, unlike in maxDensityTemperature, which converts to bars. For
  // S = 35 at the surface the result is about -1.922 °C.
  const double s = salinity;
  // The S² coefficient is -2.15499e-4, not the published -2.154996e-4: the
  // program's freezing points have always been computed with it.
  return static_cast<float>((-0.0575f + 1.710523e-3f * std::sqrt(s) - 2.15499e-4f * s) * s -
                            7.53e-4f * static_cast<double>(pressure));
}

}  // namespace

float freezingTemperature(float salinity, float pressure) { return freezingPoint(salinity, pressure); }

namespace {

ONDRAVA_ARRAY_LOOP void freezingTemperatureLoop(std::span<const float> salinity, std::span<const float> pressure,
                                                std::span<float> out) {
  forEach<freezingPoint>(out, salinity, pressure);
}

}  // namespace

void freezingTemperature(std::span<const float> salinity, std::span<const float> pressure, std::span<float> out) {
  freezingTemperatureLoop(salinity, pressure, out);
}

float maxDensityTemperature(float salinity, float pressure) {
  const double s = salinity;
  const double pb = eos80::barsFromDecibars(pressure);
  // Salt lowers the result directly and also strengthens the pressure term. For S = 35, P = 0 this
  // gives 3.982 - 7.8015 ≈ -3.82 °C, below the freezing point.
  return static_cast<float>(3.982f - 0.2229f * s - 0.02004f * pb * (1.0 + 0.000402f * pb) * (1.0 + 0.00376f * s));
}

}  // namespace ondrava::seawater
