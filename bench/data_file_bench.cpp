// A full data file (1500 values or pairs, the most one may hold) read from
// memory and turned into its result lines, as one run of a tool does.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "mathematics/data_file.hpp"
#include "mathematics/report_lines.hpp"

namespace ondrava::mathematics {
namespace {

// Depths and temperatures of a falling profile, one record a line.
std::string fullFile(Record record) {
  std::string text;
  char line[64];
  for (int i = 0; i < kMostValues; ++i) {
    const double depth = 2.5 * i;
    const double temperature = 18.0 - 0.004 * depth + 0.3 * ((i * 7919) % 13 - 6) / 6.0;
    if (record == Record::pair) {
      std::snprintf(line, sizeof line, "%8.1f %8.3f\n", depth, temperature);
    } else {
      std::snprintf(line, sizeof line, "%8.3f\n", temperature);
    }
    text += line;
  }
  return text;
}

void runTool(benchmark::State& state, Record record) {
  const std::string text = fullFile(record);
  for (auto _ : state) {
    std::istringstream in(text);
    DataColumns columns;
    if (readDataFile(in, record, columns) != ReadStatus::complete) state.SkipWithError("unreadable");
    benchmark::DoNotOptimize(record == Record::pair ? regressionLines(computeRegression(columns.x, columns.y))
                                                    : statisticsLines(computeStatistics(columns.x)));
  }
  state.SetItemsProcessed(state.iterations() * kMostValues);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void Statistics(benchmark::State& state) { runTool(state, Record::singleValue); }
void Regression(benchmark::State& state) { runTool(state, Record::pair); }

BENCHMARK(Statistics);
BENCHMARK(Regression);

}  // namespace
}  // namespace ondrava::mathematics
