#pragma once

#include <istream>
#include <string>
#include <string_view>

#include "formats/cast_reader.hpp"

namespace ondrava::formats {

// Sea-Bird .cnv casts: `*` header lines (the NMEA position, user lines such
// as "** Station: 12"), `#` lines naming the columns ("# name 0 = prDM:
// Pressure [db]") and the bad flag, "*END*", then a row of values per scan.
// One file is one station: its number from the station line, else 1; its
// position from the NMEA lines, else the options', else the file is
// refused. The primary sensors are read (prDM, depSM, t090C, sal00) unless
// the options' columns name others; a row with a value equal to the bad flag
// or one of the options' markers, or marked in a "flag" column, is left out
// and counted in the station's source, which names the file.
CastOpening openCnvReader(std::istream& input, const CastOptions& options, const std::string& fileName);

// True when `head` holds a "# name 0 =" line, as only .cnv headers do; their
// "*END*" may lie beyond a long header's first bytes.
bool looksLikeCnv(std::string_view head);

}  // namespace ondrava::formats
