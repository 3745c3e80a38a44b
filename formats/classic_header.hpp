#pragma once

#include <string_view>

namespace ondrava::formats {

// Whether the header of a classic netCDF file (CDF-1, CDF-2 or CDF-5) is
// sound: every list, name, attribute value and shape it declares fits in
// the file, every type is one of the version's, every dimension of a shape
// exists and the record dimension comes only first. The netCDF library
// believes a header: counts made it ask for gigabytes from a kilobyte file,
// and an unknown type made it divide by zero. Such a file is refused first.
// Bytes that are not classic netCDF are left to the caller.
bool classicHeaderFits(std::string_view bytes);

}  // namespace ondrava::formats
