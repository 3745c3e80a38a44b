// Evaluations per second of the seawater routines that station processing
// calls level by level, over a fixed set of realistic ocean states; and each
// array routine against a loop of its scalar routine over the same states,
// the ratio of the two printed after each pair.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "seawater/seawater.hpp"

namespace ondrava::seawater {
namespace {

// One state with the inputs of all the scalar routines, so that each benchmark picks its fields
// from the same 1024 states.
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
  // Built on the first call and shared from then on, so the benchmarks see identical values in
  // identical order.
  static const std::vector<OceanState> states = [] {
    std::vector<OceanState> all;
    for (int station = 0; station < 32; ++station) {
      const double surfaceTemperature = 4.0 + 24.0 * station / 31.0;
      const double latitude = -60.0 + 120.0 * station / 31.0;
      for (int level = 0; level < 32; ++level) {
        // The square crowds levels near the surface, where the profile changes fastest: level 1 is
        // at about 6.2 dbar, level 2 at about 25 and level 31 at 6000.
        const double pressure = 6000.0 * level * level / (31.0 * 31.0);
        // Falls from the station's surface temperature, 4 to 28 degrees, towards 1.5 at depth.
        const double temperature = 1.5 + (surfaceTemperature - 1.5) * std::exp(-pressure / 700.0);
        const double salinity = 34.7 + 1.2 * std::exp(-pressure / 400.0) * std::sin(station);
        const double ratio = 0.75 + 0.45 * (temperature / 28.0) + 0.02 * (salinity - 35.0);
        const float s = static_cast<float>(salinity);
        const float t = static_cast<float>(temperature);
        const float p = static_cast<float>(pressure);
        // The density is computed from the rounded floats, not the doubles, so that it belongs
        // exactly to the salinity, temperature and pressure stored beside it and the inverses have
        // a matching target.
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
  // Fetched before the loop so that building the states on first use is not timed.
  const auto& states = oceanStates();
  for (auto _ : state) {
    // DoNotOptimize keeps each result alive; without it the compiler could drop evaluations whose
    // value nobody reads.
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
  // Declared outside the lambda and captured by reference, so one solver serves the whole run. The
  // first level of a station therefore follows the deepest level of the station before, and each
  // new iteration follows the last state of the previous one.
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
    // The reference pressure is 0, so each state is brought to the surface; at level 0 it is
    // already there.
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

// ---- Array routines against their scalar loops ----

// The ocean states as the columns an array routine takes.
struct OceanColumns {
  // The four vectors are filled together and have equal length, element i of each coming from the
  // same ocean state. The latitude is a single value because the array form of depthFromPressure
  // takes one for the whole column.
  std::vector<float> salinity, temperature, pressure, conductivityRatio;
  float latitude = 45.3f;
};

const OceanColumns& oceanColumns() {
  static const OceanColumns columns = [] {
    OceanColumns c;
    for (const OceanState& o : oceanStates()) {
      c.salinity.push_back(o.salinity);
      c.temperature.push_back(o.temperature);
      c.pressure.push_back(o.pressure);
      c.conductivityRatio.push_back(o.conductivityRatio);
    }
    return c;
  }();
  return columns;
}

using Columns = std::function<void(const OceanColumns&, std::span<float>)>;

// One routine over all the columns per iteration, the rate in elements.
void overColumns(benchmark::State& state, const Columns& compute) {
  // The columns and the output are set up once, outside the loop, so neither the copying nor the
  // allocation is timed.
  const OceanColumns& columns = oceanColumns();
  std::vector<float> out(columns.salinity.size());
  for (auto _ : state) {
    compute(columns, out);
    // Passing the pointer makes the buffer visible to the outside and ClobberMemory then counts as
    // a read of it, so the writes to out cannot be removed.
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(out.size()));
}

// The scalar loop of a routine of (S, T, P), element after element.
template <class Scalar>
Columns scalarLoop(Scalar scalar) {
  // The loop sits inside the returned function, so the std::function call is paid once per pass
  // over the columns and not once per element. That keeps the comparison with the array routine
  // fair.
  return [scalar](const OceanColumns& c, std::span<float> out) {
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = scalar(c.salinity[i], c.temperature[i], c.pressure[i]);
  };
}

// Registers the pair NAME/scalar_loop and NAME/array, in this order, which
// the ratio reporter relies on.
void pair(const std::string& name, const Columns& scalar, const Columns& array) {
  // The lambdas hold copies of the functions because the benchmarks run long after this call has
  // returned.
  benchmark::RegisterBenchmark((name + "/scalar_loop").c_str(),
                               [scalar](benchmark::State& state) { overColumns(state, scalar); });
  benchmark::RegisterBenchmark((name + "/array").c_str(),
                               [array](benchmark::State& state) { overColumns(state, array); });
}

void registerArrayPairs() {
  // Wrapping both sides in lambdas picks the overload by its arguments, since the scalar and the
  // array routine share a name.
  pair("Array/density", scalarLoop([](float s, float t, float p) { return density(s, t, p); }),
       [](const OceanColumns& c, std::span<float> out) { density(c.salinity, c.temperature, c.pressure, out); });
  pair("Array/sigma", scalarLoop([](float s, float t, float p) { return densityState(s, t, p).sigma; }),
       [](const OceanColumns& c, std::span<float> out) { sigma(c.salinity, c.temperature, c.pressure, out); });
  // The array routine needs no pressure, while the scalar loop computes the whole density state
  // and takes one field of it; the ratio includes that difference.
  pair("Array/surfaceSigma", scalarLoop([](float s, float t, float p) { return densityState(s, t, p).surfaceSigma; }),
       [](const OceanColumns& c, std::span<float> out) { surfaceSigma(c.salinity, c.temperature, out); });
  for (const auto& named :
       {std::pair{"bryden", LapseRateFormula::bryden}, std::pair{"eos", LapseRateFormula::equationOfState}}) {
    const std::string formulaName = named.first;
    const LapseRateFormula formula = named.second;
    // The scalar routine takes the lapse rate as a function and the array routine takes the
    // formula's enumerator, so both forms are prepared. The lambdas below copy them, as these
    // locals end with each turn of the loop.
    const LapseRate lapseRate = lapseRateFormula(formula);
    pair("Array/potentialTemperature_" + formulaName,
         scalarLoop([=](float s, float t, float p) { return potentialTemperature(s, t, p, 0.0f, lapseRate); }),
         [=](const OceanColumns& c, std::span<float> out) {
           potentialTemperature(c.salinity, c.temperature, c.pressure, 0.0f, formula, out);
         });
    pair("Array/adiabaticLapseRate_" + formulaName, scalarLoop(lapseRate),
         [=](const OceanColumns& c, std::span<float> out) {
           adiabaticLapseRate(formula, c.salinity, c.temperature, c.pressure, out);
         });
  }
  for (const auto& named :
       {std::pair{"chen_millero", SoundSpeedFormula::chenMillero}, std::pair{"wilson", SoundSpeedFormula::wilson},
        std::pair{"eos", SoundSpeedFormula::equationOfState}}) {
    const std::string formulaName = named.first;
    const SoundSpeedFormula formula = named.second;
    pair("Array/soundSpeed_" + formulaName,
         scalarLoop([=](float s, float t, float p) { return soundSpeed(formula, s, t, p); }),
         [=](const OceanColumns& c, std::span<float> out) {
           soundSpeed(formula, c.salinity, c.temperature, c.pressure, out);
         });
  }
  pair("Array/heatCapacity", scalarLoop([](float s, float t, float p) { return heatCapacity(s, t, p); }),
       [](const OceanColumns& c, std::span<float> out) { heatCapacity(c.salinity, c.temperature, c.pressure, out); });
  // The temperature is passed by scalarLoop and ignored, which lets a routine of two arguments use
  // the same helper.
  pair("Array/freezingTemperature", scalarLoop([](float s, float, float p) { return freezingTemperature(s, p); }),
       [](const OceanColumns& c, std::span<float> out) { freezingTemperature(c.salinity, c.pressure, out); });
  // Written out by hand because scalarLoop has no place for the latitude.
  pair(
      "Array/depthFromPressure",
      [](const OceanColumns& c, std::span<float> out) {
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = depthFromPressure(c.pressure[i], c.latitude);
      },
      [](const OceanColumns& c, std::span<float> out) { depthFromPressure(c.pressure, c.latitude, out); });
  pair(
      "Array/salinityFromConductivity",
      [](const OceanColumns& c, std::span<float> out) {
        // Also its own loop, since the first argument is the conductivity ratio and not the
        // salinity.
        for (std::size_t i = 0; i < out.size(); ++i) {
          out[i] = salinityFromConductivity(c.conductivityRatio[i], c.temperature[i], c.pressure[i]);
        }
      },
      [](const OceanColumns& c, std::span<float> out) {
        salinityFromConductivity(c.conductivityRatio, c.temperature, c.pressure, out);
      });
}

// The console report, with a line after each array run giving how many
// times faster it is than the scalar loop before it: of the single runs,
// or with --benchmark_repetitions of their medians.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}

  // Prints the usual report first, so the ratio line lands under the array run it belongs to. The
  // scalar time comes from an earlier call and is kept in scalarTimes_ until its array run
  // arrives.
  void ReportRuns(const std::vector<Run>& reports) override {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
      // With repetitions set to 5, the five single runs, the mean and the deviation are passed
      // over and only the median counts; without repetitions the one run does.
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.error_occurred || !(single || median)) continue;
      // The run name has no aggregate suffix, so a median is split just like a single run.
      const std::string name = run.run_name.str();
      // "Array/density/array" gives routine "Array/density" and kind "array". A name without a
      // slash, such as "Density", has npos here: npos + 1 wraps to 0, both parts become the whole
      // name, and the run is skipped below.
      const auto slash = name.rfind('/');
      const std::string routine = name.substr(0, slash), kind = name.substr(slash + 1);
      if (kind == "scalar_loop") scalarTimes_[routine] = run.GetAdjustedRealTime();
      // A filter on the command line can leave out the scalar loop; then there is nothing to
      // divide by and no ratio is printed.
      if (kind != "array" || !scalarTimes_.contains(routine)) continue;
      char line[160];
      // Both times are per iteration over the same columns, so 800 for the loop and 200 for the
      // array print as 4.00x.
      std::snprintf(line, sizeof line, "%-40s %6.2fx its scalar loop\n", (routine + " ratio").c_str(),
                    scalarTimes_[routine] / run.GetAdjustedRealTime());
      GetOutputStream() << line;
    }
  }

 private:
  std::map<std::string, double> scalarTimes_;
};

}  // namespace
}  // namespace ondrava::seawater

// The array pairs are registered at run time and must be in place before RunSpecifiedBenchmarks;
// those declared with BENCHMARK register themselves before main. Initialize takes the library's
// own flags out of argv, so anything left is an unknown argument and ends the program with status
// 1.
int main(int argc, char** argv) {
  ondrava::seawater::registerArrayPairs();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Colours on a terminal only, as Google Benchmark's own report does by default.
  ondrava::seawater::RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                                  : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
