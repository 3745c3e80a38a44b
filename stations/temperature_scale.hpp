#pragma once

#include <memory>

#include "stations/station_reader.hpp"

namespace ondrava::stations {

// The scale of the temperatures of an input. The formulas take IPTS-68.
enum class TemperatureScale { ipts68, its90 };

// T68 = 1.00024 T90 (Saunders 1990), the conversion of the CSIRO library.
inline constexpr double kIpts68PerIts90 = 1.00024;

inline float ipts68FromIts90(float t90) { return static_cast<float>(t90 * kIpts68PerIts90); }
// A temperature computed on IPTS-68 back on ITS-90: the float that
// ipts68FromIts90 takes to t68, where one is next to the quotient, so
// that one equal to a temperature read (a potential temperature at the
// surface) comes back as it was read.
float its90FromIpts68(float t68);

// The name of a scale as tables and CSV columns carry it.
inline const char* scaleName(TemperatureScale scale) { return scale == TemperatureScale::its90 ? "ITS90" : "IPTS68"; }

// A reader of ITS-90 temperatures whose stations reach the processors on
// IPTS-68: the formulas' copy of every temperature read is converted from
// the one kept as read.
std::unique_ptr<StationReader> convertingFromIts90(std::unique_ptr<StationReader> reader);

}  // namespace ondrava::stations
