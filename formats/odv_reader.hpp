#pragma once

#include <istream>
#include <string_view>

#include "formats/cast_reader.hpp"

namespace ondrava::formats {

// ODV generic spreadsheets: tab-separated, "//" comment lines, a header row
// of the metadata columns (Cruise, Station, Type, a date, Longitude,
// Latitude, Bot. Depth) and the data columns, each optionally followed by
// its quality column (QV:SCHEME). A row whose metadata cells are filled
// with new values begins a station, numbered by its Station cell where that
// is a whole number, else by its place in the file. A level whose pressure
// or depth, temperature or salinity is missing, or flagged bad or missing
// by its scheme, is left out and counted; a station without a position of
// its own or the options' is passed over.
CastOpening openOdvReader(std::istream& input, const CastOptions& options);

// True when the first line of `head` that is not blank or a comment begins
// with the Cruise and Station columns.
bool looksLikeOdv(std::string_view head);

}  // namespace ondrava::formats
