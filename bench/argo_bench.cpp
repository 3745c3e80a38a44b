// An Argo multi-profile file against the same levels in the free form:
// read, compute table I and write it, as `ondrava stations I` does.

#include <benchmark/benchmark.h>
#include <netcdf.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "formats/station_input.hpp"
#include "stations/station_files.hpp"
#include "stations/station_processors.hpp"
#include "stations/station_run.hpp"

namespace ondrava::formats {
namespace {

namespace fs = std::filesystem;

constexpr int kProfiles = 100;
constexpr int kLevels = 1000;  // 100,000 levels in all

// One level in the single precision that the netCDF variables store, so both input files start
// from the same floats.
struct Level {
  float pressure, temperature, salinity;
};

// A warm salty layer over a thermocline and cold deep water, 2 dbar apart.
Level levelOf(int profile, int k) {
  // k = 0 lies at 2 dbar and k = 999 at 2000 dbar. The profile term below warms a whole column by
  // 0 to 0.09 degrees, so neighbouring profiles differ.
  const float p = 2.0f + 2.0f * static_cast<float>(k);
  const float t = 2.0f + 20.0f * std::exp(-p / 300.0f) + 0.01f * static_cast<float>(profile % 10);
  const float s = 34.7f + 1.0f * std::exp(-p / 500.0f);
  return {p, t, s};
}

// Spreads the profiles from -60 for profile 0 to 58.8 for profile 99, in decimal degrees; the free
// form has to turn this into degrees and minutes.
float latitudeOf(int profile) { return -60.0f + 1.2f * static_cast<float>(profile); }

bool check(int status) { return status == NC_NOERR; }

// Writes the netCDF input and returns its path, or an empty path when creating the file, defining
// a dimension or closing it fails.
fs::path argoFile() {
  const fs::path path = fs::temp_directory_path() / "ondrava-bench-argo.nc";
  int file = -1, profiles = -1, levels = -1;
  if (!check(nc_create(path.c_str(), NC_CLOBBER | NC_64BIT_OFFSET, &file)) ||
      !check(nc_def_dim(file, "N_PROF", kProfiles, &profiles)) ||
      !check(nc_def_dim(file, "N_LEVELS", kLevels, &levels))) {
    return {};
  }
  // Profile first, level second: netCDF varies the last dimension fastest, so the levels of one
  // profile lie together.
  const int both[] = {profiles, levels};
  int cycle = -1, mode = -1, latitude = -1, longitude = -1;
  std::array<int, 3> values{}, flags{};
  const char* names[] = {"PRES", "TEMP", "PSAL"};
  const char* flagNames[] = {"PRES_QC", "TEMP_QC", "PSAL_QC"};
  nc_def_var(file, "CYCLE_NUMBER", NC_INT, 1, &profiles, &cycle);
  nc_def_var(file, "DATA_MODE", NC_CHAR, 1, &profiles, &mode);
  nc_def_var(file, "LATITUDE", NC_DOUBLE, 1, &profiles, &latitude);
  nc_def_var(file, "LONGITUDE", NC_DOUBLE, 1, &profiles, &longitude);
  for (int i = 0; i < 3; ++i) {
    nc_def_var(file, names[i], NC_FLOAT, 2, both, &values[static_cast<std::size_t>(i)]);
    nc_def_var(file, flagNames[i], NC_CHAR, 2, both, &flags[static_cast<std::size_t>(i)]);
  }
  // The classic formats take data only after define mode ends, so the dimensions and variables
  // have to be defined above this call.
  nc_enddef(file);
  std::vector<int> cycles(kProfiles);
  std::vector<double> latitudes(kProfiles), longitudes(kProfiles, 10.0);
  for (int j = 0; j < kProfiles; ++j) {
    cycles[static_cast<std::size_t>(j)] = j + 1;
    latitudes[static_cast<std::size_t>(j)] = latitudeOf(j);
  }
  nc_put_var_int(file, cycle, cycles.data());
  nc_put_var_text(file, mode, std::string(kProfiles, 'R').c_str());
  nc_put_var_double(file, latitude, latitudes.data());
  nc_put_var_double(file, longitude, longitudes.data());
  std::array<std::vector<float>, 3> columns;
  for (auto& column : columns) column.resize(static_cast<std::size_t>(kProfiles) * kLevels);
  for (int j = 0; j < kProfiles; ++j) {
    for (int k = 0; k < kLevels; ++k) {
      const Level level = levelOf(j, k);
      // Matches the {profiles, levels} order of the variables: profile 2, level 5 goes to 2 * 1000
      // + 5 = 2005.
      const auto at = static_cast<std::size_t>(j) * kLevels + static_cast<std::size_t>(k);
      columns[0][at] = level.pressure;
      columns[1][at] = level.temperature;
      columns[2][at] = level.salinity;
    }
  }
  const std::string good(static_cast<std::size_t>(kProfiles) * kLevels, '1');
  for (std::size_t i = 0; i < 3; ++i) {
    nc_put_var_float(file, values[i], columns[i].data());
    nc_put_var_text(file, flags[i], good.c_str());
  }
  // Closing flushes what the library still buffers, so the path is given out only when this
  // succeeds.
  return check(nc_close(file)) ? path : fs::path();
}

// The same levels, in IPTS-68 as the Argo run gives them to the formulas.
fs::path freeFormFile() {
  const fs::path path = fs::temp_directory_path() / "ondrava-bench-argo-levels.txt";
  std::ofstream out(path, std::ios::binary);
  for (int j = 0; j < kProfiles; ++j) {
    // The header line gives the number, the latitude, the longitude of 10 that the netCDF file
    // also has, and the level count, which must equal the number of lines written below it.
    out << j + 1 << ' ' << stations::degreesMinutesOf(latitudeOf(j)) << " 10 " << kLevels << '\n';
    for (int k = 0; k < kLevels; ++k) {
      const Level level = levelOf(j, k);
      out << level.pressure << ' ' << stations::ipts68FromIts90(level.temperature) << ' ' << level.salinity << '\n';
    }
  }
  return path;
}

// Keeps progress reporting out of the timing by ignoring every event.
struct NoProgress final : stations::RunProgress {
  void stationRead(const stations::StationHeader&) override {}
  void stationProcessed(const stations::StationHeader&) override {}
  void stationNotProcessable(const stations::StationHeader&) override {}
  void stationPassedOver(const stations::StationHeader&, stations::Lacking) override {}
};

// Builds the input once before the loop and times the rest in each iteration: opening, reading,
// computing, writing and closing. Both formats go through the same processing code once the reader
// is open.
void TableOneOf(benchmark::State& state, InputFormat format) {
  const fs::path input = format == InputFormat::argo ? argoFile() : freeFormFile();
  const fs::path output = fs::temp_directory_path() / "ondrava-bench-argo-table.txt";
  for (auto _ : state) {
    std::ifstream file(input, std::ios::binary);
    InputChoices choices;
    choices.format = format;
    choices.given = stations::DepthOrPressure::pressure;
    StationInput opened = openStationInput(choices, file, {});
    if (!opened.reader) {
      state.SkipWithError(opened.message.c_str());
      break;
    }
    stations::TableFile table(output.string());
    stations::FixedWidthLines lines(stations::tableShape(stations::RunMode::tableI), table, opened.notes);
    stations::ProcessingOptions options;
    options.depthOrPressure = opened.given;
    const auto processor = stations::makeStationProcessor(stations::RunMode::tableI, options, {&lines, nullptr, ""});
    stations::StationSession session;
    stations::StationTable levels(kLevels);
    NoProgress progress;
    const stations::RunResult result = runStations(*opened.reader, *processor, session, levels, progress);
    // A finished run must also have closed its table without an error and counted all 100
    // stations; otherwise a short time could come from less work.
    if (result.end != stations::RunEnd::finished || !table.close() || result.stations != kProfiles) {
      state.SkipWithError("the run did not finish");
    }
  }
  // Counted in levels, 100,000 an iteration, so the rates of the two formats compare directly.
  state.SetItemsProcessed(state.iterations() * kProfiles * kLevels);
  fs::remove(input);
  fs::remove(output);
}

BENCHMARK_CAPTURE(TableOneOf, ArgoProfiles, InputFormat::argo)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TableOneOf, FreeFormLevels, InputFormat::layout1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ondrava::formats
