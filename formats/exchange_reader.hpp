#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "stations/station_reader.hpp"
#include "stations/temperature_scale.hpp"

namespace ondrava::formats {

struct ExchangeOpening {
  std::unique_ptr<stations::StationReader> reader;                       // null when the input does not do
  stations::TemperatureScale scale = stations::TemperatureScale::its90;  // of the temperatures it gives
  std::string problem;                                                   // why there is no reader
  long line = 0;                                                         // of the problem, where it has one
};

// Exchange CTD files as hydrographic data centres hand them out, one cast
// each, or a zip of such files read member by member in the order of their
// names: a first line "CTD,...", "#" comments, NUMBER_HEADERS = n and the
// KEY = value lines it counts (STNNBR, CASTNO, DATE, TIME, LATITUDE,
// LONGITUDE), a row of names and a row of units, then the data rows up to
// END_DATA. The levels are CTDPRS, CTDTMP, CTDSAL; one whose value is -999
// or whose *_FLAG_W is 3, 4 or 9 is left out and counted. The temperatures
// are given on `chosen`, else on ITS-90, a cast whose units row names the
// other scale converted to it. A cast without a position is passed over.
ExchangeOpening openExchangeReader(const std::string& bytes, std::optional<stations::TemperatureScale> chosen);

// True when the first line is an exchange CTD file's, or the bytes begin as a zip.
bool looksLikeExchange(std::string_view head);

}  // namespace ondrava::formats
