#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "stations/station_reader.hpp"

namespace ondrava::formats {

struct ArgoOpening {
  std::unique_ptr<stations::StationReader> reader;  // null when the file does not do
  std::string problem;                              // why there is none
  int levelsPerProfile = 0;                         // the file's N_LEVELS
  int profiles = 0;                                 // its N_PROF
};

// The profiles of an Argo profile file (classic netCDF as Argo writes it,
// CDF-1, CDF-2 or CDF-5; core or synthetic, one or many profiles; a
// netCDF-4 file is refused with a message), one station each: number = cycle number, position from
// LATITUDE and LONGITUDE, levels from PRES, TEMP and PSAL, the adjusted
// variables where the data mode is A or D (the parameter's own mode in a
// synthetic file), the raw ones where it is R or `raw` is asked for.
// Levels with a fill value or a quality flag of 3, 4 or 9 in any of the
// three are left out. The reader keeps the file's bytes.
ArgoOpening openArgoReader(std::string bytes, bool raw);

// What ended a child process that opened the bytes and read every profile
// as the reader would here (a fault inside the netCDF library); empty when
// it ended normally, whether or not the bytes are a readable file.
std::string argoFaultInChild(const std::string& bytes, bool raw);

// True when the bytes begin as a netCDF file: classic, 64-bit offset or
// netCDF-4 (HDF5).
bool isNetcdf(std::string_view head);

}  // namespace ondrava::formats
