/*
 * Offers the specific heat for single values and for arrays; both go through the one inline
 * formula in heat, so their arithmetic cannot drift apart.
 */
#include "seawater/array_loop.hpp"
#include "seawater/heat_capacity_terms.hpp"
#include "seawater/seawater.hpp"

namespace ondrava::seawater {

float heatCapacity(float salinity, float temperature, float pressure) {
  return heat::heatCapacity(salinity, temperature, pressure);
}

namespace {

ONDRAVA_ARRAY_LOOP void heatCapacityLoop(std::span<const float> salinity, std::span<const float> temperature,
                                         std::span<const float> pressure, std::span<float> out) {
  // The qualifier matters: a bare heatCapacity would name the public routine above instead of the
  // inline formula.
  forEach<heat::heatCapacity>(out, salinity, temperature, pressure);
}

}  // namespace

void heatCapacity(std::span<const float> salinity, std::span<const float> temperature, std::span<const float> pressure,
                  std::span<float> out) {
  heatCapacityLoop(salinity, temperature, pressure, out);
}

}  // namespace ondrava::seawater
