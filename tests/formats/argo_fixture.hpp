#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

}  // namespace ondrava::formats
