// A year of hourly sea level analysed into all 30 entries of the table of
// constituents (Z0 and 29 others), from memory: the fit alone, and the file
// read and turned into its table as `ondrava harmonics` does.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "mathematics/data_file.hpp"
#include "mathematics/harmonic_analysis.hpp"
#include "mathematics/harmonic_lines.hpp"

namespace ondrava::mathematics {
namespace {

constexpr int kHours = 8760;

std::string yearOfSeaLevel() {
  std::string text;
  char line[64];
  for (int t = 0; t < kHours; ++t) {
    double h = 3;
    int k = 0;
    for (const Constituent& c : tidalConstituents()) {
      // Entry k gets amplitude 0.5 / (1 + k) and a lag of 37k degrees, so k = 1 adds 0.25 lagging
      // by 37 degrees. The speed is in degrees an hour, hence the conversion to radians.
      h += 0.5 / (1 + k) * std::cos((c.speed * t - 37.0 * k) * 3.14159265358979 / 180);
      ++k;
    }
    // The remainder runs from 0 to 16, so this adds a repeatable disturbance between -0.01 and
    // 0.01.
    std::snprintf(line, sizeof line, "%d %.3f\n", t, h + 0.01 * ((t * 7919) % 17 - 8) / 8.0);
    text += line;
  }
  return text;
}

// The pointers aim into the table itself, which has to outlive the vector.
std::vector<const Constituent*> allConstituents() {
  std::vector<const Constituent*> all;
  for (const Constituent& c : tidalConstituents()) {
    // An entry of speed 0 is constant in time and stays out of the list; the analysis gives the
    // constant level as z0.
    if (c.speed > 0) all.push_back(&c);
  }
  return all;
}

// Parses the series once before the loop, so the time is that of analyseHarmonics alone.
void Fit(benchmark::State& state) {
  std::istringstream in(yearOfSeaLevel());
  TimeSeries series;
  readTimeSeries(in, std::nullopt, series);
  const std::vector<const Constituent*> chosen = allConstituents();
  for (auto _ : state) {
    const HarmonicAnalysis analysis = analyseHarmonics(series, chosen);
    if (analysis.problem != HarmonicProblem::none) state.SkipWithError("not analysed");
    benchmark::DoNotOptimize(analysis.z0);
  }
  state.SetItemsProcessed(state.iterations() * kHours);
}

void FileToTable(benchmark::State& state) {
  const std::string text = yearOfSeaLevel();
  const std::vector<const Constituent*> chosen = allConstituents();
  for (auto _ : state) {
    std::istringstream in(text);
    TimeSeries series;
    if (readTimeSeries(in, std::nullopt, series) != ReadStatus::complete) state.SkipWithError("unreadable");
    benchmark::DoNotOptimize(harmonicTableLines(analyseHarmonics(series, chosen)));
  }
  state.SetItemsProcessed(state.iterations() * kHours);
  // Bytes are reported here and not in Fit because only this loop reads the text.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

BENCHMARK(Fit)->Unit(benchmark::kMillisecond);
BENCHMARK(FileToTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ondrava::mathematics
