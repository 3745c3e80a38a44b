// The tables of a large generated station file, end to end: read, compute
// and write the table to a file, as a run from the menu does without its
// screen.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "bench/station_file_generator.hpp"
#include "stations/station_files.hpp"
#include "stations/station_processors.hpp"
#include "stations/station_run.hpp"

namespace ondrava::stations {
namespace {

constexpr int kStations = bench::kBenchStations;
constexpr int kLevels = bench::kBenchLevels;

// Ignores every event, so the timing holds no progress output.
struct NoProgress final : RunProgress {
  void stationRead(const StationHeader&) override {}
  void stationProcessed(const StationHeader&) override {}
  void stationNotProcessable(const StationHeader&) override {}
  void stationPassedOver(const StationHeader&, Lacking) override {}
};

// The input is generated before the loop on first use; the loop covers reading, computing, writing
// and closing the table.
void TableRun(benchmark::State& state, RunMode mode) {
  const auto input = bench::benchStationFile();
  const auto output = std::filesystem::temp_directory_path() / "ondrava-bench-table.txt";
  for (auto _ : state) {
    std::ifstream file(input, std::ios::binary);
    auto reader = makeStationReader(StationLayout::freeForm, file, {});
    TableFile table(output.string());
    ProcessingOptions options;
    options.depthOrPressure = DepthOrPressure::pressure;  // the generated file gives pressures
    FixedWidthLines lines(tableShape(mode), table);
    const auto processor = makeStationProcessor(mode, options, {&lines, nullptr, ""});
    StationSession session;
    StationTable levels(500);
    NoProgress progress;
    const RunResult result = runStations(*reader, *processor, session, levels, progress);
    // Closing is part of the check because buffered lines may fail to be written only then. The
    // station count catches a run that ended early or passed stations over.
    if (result.end != RunEnd::finished || !table.close() || result.stations != kStations) {
      state.SkipWithError("the run did not finish");
    }
  }
  state.SetItemsProcessed(state.iterations() * kStations * kLevels);
  // The peak belongs to the whole process and never falls, so a later benchmark shows at least the
  // figure of an earlier one. Linux gives it in KiB: 51200 becomes 50 MiB.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  // Only the table is removed; the input stays for the other modes, which share it.
  std::filesystem::remove(output);
}

// One iteration per mode, as a single pass over the file is long enough to time in seconds.
BENCHMARK_CAPTURE(TableRun, TableOne, RunMode::tableI)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(TableRun, TableTwo, RunMode::tableII)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(TableRun, WinterConvection, RunMode::winterConvection)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace ondrava::stations
