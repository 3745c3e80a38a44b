// Evaluations per second of the seawater routines that station processing
// calls level by level, over a fixed set of realistic ocean states.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "seawater/seawater.hpp"

namespace ondrava::seawater {
namespace {

struct OceanState {
  float salinity, temperature, pressure;
  float conductivityRatio;
  float depth, latitude;
  float density;  // in situ, the target of the inverses
};

// 32 stations of 32 levels from the surface to 6000 dbar: a warm, salty
// surface layer over a thermocline and cold deep water, at latitudes from
// 60° S to 60° N.
const std::vector<OceanState>& oceanStates() {
  static const std::vector<OceanState> states = [] {
    std::vector<OceanState> all;
    for (int station = 0; station < 32; ++station) {
      const double surfaceTemperature = 4.0 + 24.0 * station / 31.0;
      const double latitude = -60.0 + 120.0 * station / 31.0;
      for (int level = 0; level < 32; ++level) {
        const double pressure = 6000.0 * level * level / (31.0 * 31.0);
        const double temperature = 1.5 + (surfaceTemperature - 1.5) * std::exp(-pressure / 700.0);
        const double salinity = 34.7 + 1.2 * std::exp(-pressure / 400.0) * std::sin(station);
        const double ratio = 0.75 + 0.45 * (temperature / 28.0) + 0.02 * (salinity - 35.0);
        const float s = static_cast<float>(salinity);
        const float t = static_cast<float>(temperature);
        const float p = static_cast<float>(pressure);
        all.push_back({s, t, p, static_cast<float>(ratio), static_cast<float>(0.99 * pressure),
                       static_cast<float>(latitude), density(s, t, p)});
      }
    }
    return all;
  }();
  return states;
}

// Runs one evaluation per ocean state per iteration and reports the rate.
template <class Evaluate>
void evaluateOverOcean(benchmark::State& state, Evaluate evaluate) {
  const auto& states = oceanStates();
  for (auto _ : state) {
    for (const OceanState& ocean : states) benchmark::DoNotOptimize(evaluate(ocean));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(states.size()));
}

void Density(benchmark::State& state) {
  evaluateOverOcean(state, [](const OceanState& o) { return densityState(o.salinity, o.temperature, o.pressure); });
}

void DensityDerivativeP(benchmark::State& state) {
  evaluateOverOcean(state,
                    [](const OceanState& o) { return densityDerivativeP(o.salinity, o.temperature, o.pressure); });
}

void SoundSpeedEos(benchmark::State& state) {
  evaluateOverOcean(state, [](const OceanState& o) { return soundSpeedEos(o.salinity, o.temperature, o.pressure); });
}

// Level after level, each starting from the salinity of the level above.
void SalinityFromDensity(benchmark::State& state) {
  seawater::SalinityFromDensity salinity;
  evaluateOverOcean(
      state, [&](const OceanState& o) { return salinity.solve(o.temperature, o.density, o.pressure, 1e-4f, 10); });
}

void TemperatureFromDensity(benchmark::State& state) {
  evaluateOverOcean(
      state, [](const OceanState& o) { return temperatureFromDensity(o.salinity, o.density, o.pressure, 1e-4f, 10); });
}

void PotentialTemperatureBryden(benchmark::State& state) {
  evaluateOverOcean(state, [](const OceanState& o) {
    return potentialTemperature(o.salinity, o.temperature, o.pressure, 0.0f, adiabaticLapseRateBryden);
  });
}

void SoundSpeedChenMillero(benchmark::State& state) {
  evaluateOverOcean(state,
                    [](const OceanState& o) { return soundSpeedChenMillero(o.salinity, o.temperature, o.pressure); });
}

void HeatCapacity(benchmark::State& state) {
  evaluateOverOcean(state, [](const OceanState& o) { return heatCapacity(o.salinity, o.temperature, o.pressure); });
}

void SalinityFromConductivity(benchmark::State& state) {
  evaluateOverOcean(state, [](const OceanState& o) {
    return salinityFromConductivity(o.conductivityRatio, o.temperature, o.pressure);
  });
}

void PressureFromDepth(benchmark::State& state) {
  evaluateOverOcean(state, [](const OceanState& o) { return pressureFromDepth(o.depth, o.latitude, 0.01f, 10); });
}

BENCHMARK(Density);
BENCHMARK(DensityDerivativeP);
BENCHMARK(SoundSpeedEos);
BENCHMARK(SalinityFromDensity);
BENCHMARK(TemperatureFromDensity);
BENCHMARK(PotentialTemperatureBryden);
BENCHMARK(SoundSpeedChenMillero);
BENCHMARK(HeatCapacity);
BENCHMARK(SalinityFromConductivity);
BENCHMARK(PressureFromDepth);

}  // namespace
}  // namespace ondrava::seawater
