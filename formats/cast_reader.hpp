#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stations/station_reader.hpp"
#include "stations/temperature_scale.hpp"

namespace ondrava::formats {

// The columns of a cast as its header row names them (any case); an empty
// name leaves the column to be recognised by its common names.
struct CastColumns {
  std::string pressure;
  std::string depth;
  std::string temperature;
  std::string salinity;
};

struct CastOptions {
  CastColumns columns;
  std::optional<stations::DepthOrPressure> given;  // which of the two a file with both gives
  std::optional<double> latitude;                  // decimal degrees, when no column holds them
  std::optional<double> longitude;
  std::vector<std::string> missing;  // cells that mark a missing value, besides the common markers
};

struct CastOpening {
  std::unique_ptr<stations::StationReader> reader;  // null when the header row does not do
  stations::DepthOrPressure given = stations::DepthOrPressure::pressure;
  std::optional<stations::TemperatureScale> namedScale;  // the scale the temperature column is named for
  std::string problem;                                   // why there is no reader
  long line = 0;                                         // the line of the header row
};

// CSV or tab-separated casts: comment lines (#, //, *) and blank lines,
// a header row naming the columns, then a row per level. A station or
// cast column breaks the file into stations, else it is one station;
// latitude and longitude columns give the position, and without a latitude
// column or option the file is refused. Semicolon-separated files may
// write decimal commas. A row whose pressure, temperature or salinity is
// missing (empty, NaN, -9.990e-29 or one of the options' markers) is left
// out and counted in the station's source; any other value that is not a
// number is a read failure at its line, and so is a quote left open and a
// last row cut short: without its line end and with fewer cells than the
// header row names (or ending in a delimiter, its last cell begun).
CastOpening openCastReader(std::istream& input, const CastOptions& options);

// Whether any column is named.
bool columnsNamed(const CastColumns& columns);
// Whether any of the options of casts was given: their columns, a latitude
// or longitude, a missing marker.
bool castOptionsGiven(const CastOptions& options);

// True when the first line of `head` that is not blank or a comment names
// two of a pressure or depth, a temperature and a salinity column.
bool looksLikeCast(std::string_view head);

// The fields of a row, RFC 4180 quotes undone, blanks around them dropped;
// false when a quote is left open, as in a file cut inside a quoted field
// (a row never goes on to the next line).
bool splitFields(std::string_view row, char delimiter, std::vector<std::string>& fields);

}  // namespace ondrava::formats
