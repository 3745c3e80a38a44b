/*
 * Generates free-form station text from the station and level numbers alone, so equal counts give
 * equal files. Each station is a header line followed by its levels. The path function writes the
 * file once per process and hands out the same path afterwards.
 */
#include "bench/station_file_generator.hpp"

#include <cmath>
#include <fstream>
#include <string>

#include "text/number_format.hpp"

namespace ondrava::bench {

void writeFreeFormStations(std::ostream& out, int stations, int levels) {
  std::string line;
  for (int n = 1; n <= stations; ++n) {
    // Degrees.minutes, as the free form writes positions: 60°15' S is -60.15.
    const int degrees = -60 + (n % 121);
    // The minutes cycle through 0, 15, 30 and 45 and move away from zero on both sides: n = 61
    // gives 1.15.
    const double minutes = 15.0 * (n % 4);
    const double latitude = degrees < 0 ? degrees - minutes / 100.0 : degrees + minutes / 100.0;
    const double surfaceTemperature = 4.0 + 24.0 * (n % 31) / 30.0;
    line = text::formatI(n, 6) + text::formatF(latitude, 7, 2) + text::formatF(-30.0 + (n % 60), 7, 2) +
           text::formatI(levels, 5) + "\n";
    out << line;
    for (int k = 0; k < levels; ++k) {
      // A single level would divide by zero, so it sits at the surface.
      const double fraction = levels > 1 ? static_cast<double>(k) / (levels - 1) : 0.0;
      const double pressure = 5000.0 * fraction * fraction;
      const double temperature = 1.5 + (surfaceTemperature - 1.5) * std::exp(-pressure / 700.0);
      const double salinity = 34.7 + 1.2 * std::exp(-pressure / 400.0) * std::sin(n);
      line = text::formatF(pressure, 7, 1) + text::formatF(temperature, 8, 3) + text::formatF(salinity, 8, 3) + "\n";
      out << line;
    }
  }
}

// The stream closes inside the initialiser, so the file is complete before a caller gets the path.
const std::filesystem::path& benchStationFile() {
  static const std::filesystem::path path = [] {
    const auto file = std::filesystem::temp_directory_path() / "ondrava-bench-stations.txt";
    std::ofstream out(file, std::ios::binary);
    writeFreeFormStations(out, kBenchStations, kBenchLevels);
    return file;
  }();
  return path;
}

}  // namespace ondrava::bench
