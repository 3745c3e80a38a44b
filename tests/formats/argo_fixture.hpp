#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/stations/station_fixture.hpp"

extern char** environ;

namespace ondrava::formats {

// The netCDF file that ncgen makes of a CDL text of tests/data/argo, in
// the classic format or as netCDF-4 (HDF5) with kind "nc4".
inline std::string argoFile(const std::string& name, const std::string& kind = "classic") {
  const std::string cdl = stations::stationData("../argo/" + name + ".cdl");
  const auto path = std::filesystem::temp_directory_path() /
                    ("ondrava-argo-" + std::to_string(::getpid()) + "-" + name + "-" + kind + ".nc");
  const std::string output = path.string();
  const char* arguments[] = {"ncgen", "-k", kind.c_str(), "-o", output.c_str(), cdl.c_str(), nullptr};
  pid_t child = 0;
  int status = -1;
  if (posix_spawnp(&child, "ncgen", nullptr, nullptr, const_cast<char* const*>(arguments), environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    return {};
  }
  std::string bytes = stations::readFile(output);
  std::filesystem::remove(path);
  return bytes;
}

// The three classic formats, as ncgen names them, and the widths of their
// counts (dimension lengths, ranks, sizes) and of their data offsets.
struct ClassicKind {
  std::string name;
  int countWidth, offsetWidth;
};
inline const ClassicKind kClassicKinds[] = {{"classic", 4, 4}, {"64-bit offset", 4, 8}, {"cdf5", 8, 8}};

// The bytes with the `width` bytes at `at` set to `value`, big-endian, as
// a damaged header would hold it.
inline std::string patched(std::string bytes, std::size_t at, int width, std::uint64_t value) {
  for (int i = width - 1; i >= 0; --i, value >>= 8)
    bytes.at(at + static_cast<std::size_t>(i)) = static_cast<char>(value);
  return bytes;
}

// Where the header's entry of the dimension or variable `name` goes on
// after the name (its length, then its name padded to four bytes).
inline std::size_t afterName(const std::string& bytes, std::string_view name, int countWidth) {
  std::string entry(static_cast<std::size_t>(countWidth), '\0');
  entry = patched(entry, 0, countWidth, name.size()) + std::string(name);
  const std::size_t found = bytes.find(entry);
  if (found == std::string::npos) return bytes.size();  // patched() then throws
  return found + static_cast<std::size_t>(countWidth) + (name.size() + 3) / 4 * 4;
}

// The crash of the netCDF library that a file could cause: a CDF-5 copy of
// core_r whose N_PROF is 2^63 long made it divide by zero.
inline std::string profilesOfTwoToTheSixtyThird() {
  const std::string file = argoFile("core_r", "cdf5");
  return patched(file, afterName(file, "N_PROF", 8), 8, std::uint64_t{1} << 63);
}

}  // namespace ondrava::formats
