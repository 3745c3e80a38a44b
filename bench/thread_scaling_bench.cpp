// The station command on the 5 M-level generated file on 1, 2, 4, 8 and all
// the CPUs available, table I into a file; each run's rate as a multiple of
// the one-thread rate measured first in the same run, both from the fastest
// of their runs, since other work on a shared machine only slows a run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>

#include "batch/station_command.hpp"
#include "bench/station_file_generator.hpp"

namespace ondrava::batch {
namespace {

constexpr int kStations = bench::kBenchStations;
constexpr int kLevels = bench::kBenchLevels;

double oneThreadSeconds = 0.0;

void TableOneOnThreads(benchmark::State& state) {
  StationCommand command;
  command.input = bench::benchStationFile().string();
  command.output = (std::filesystem::temp_directory_path() / "ondrava-bench-threads-table.txt").string();
  command.depthOrPressure = stations::DepthOrPressure::pressure;
  command.quiet = true;
  command.threads = state.range(0) == 0 ? cpusAvailable() : static_cast<int>(state.range(0));
  double seconds = 1e300;
  for (auto _ : state) {
    // A new table each time: replacing one makes the file system write the
    // new one out at the rename, a cost of the disk and not of the run.
    state.PauseTiming();
    std::filesystem::remove(command.output);
    state.ResumeTiming();
    std::ostringstream messages;
    const auto start = std::chrono::steady_clock::now();
    if (runStationCommand(command, messages) != 0) state.SkipWithError("the run did not finish");
    seconds = std::min(seconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  if (*command.threads == 1) oneThreadSeconds = seconds;
  state.SetItemsProcessed(state.iterations() * kStations * kLevels);
  state.counters["threads"] = *command.threads;
  if (oneThreadSeconds > 0.0) state.counters["x_one_thread"] = oneThreadSeconds / seconds;
  std::filesystem::remove(command.output);
}

// The one-thread run comes first: it is the baseline of the others. 0: all CPUs.
BENCHMARK(TableOneOnThreads)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(0)
    ->Unit(benchmark::kSecond)
    ->Iterations(5)
    ->UseRealTime();

}  // namespace
}  // namespace ondrava::batch
