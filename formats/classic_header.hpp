#pragma once

#include <string>
#include <string_view>

namespace ondrava::formats {

// What is wrong with the header of a classic netCDF file (CDF-1, CDF-2 or
// CDF-5), empty when it is sound: every list, name, attribute value and
// shape it declares fits in the file, every type is one of the version's,
// every dimension of a shape exists and the record dimension comes only
// first, no dimension, record count or product of a shape is larger than
// the file, and the data of every variable lies after the header and
// within the file. The netCDF library believes a header: counts made it
// ask for gigabytes from a kilobyte file, an unknown type and a shape whose
// product overflowed made it divide by zero. Such a file is refused first.
// Bytes that are not classic netCDF are left to the caller.
std::string classicHeaderProblem(std::string_view bytes);

}  // namespace ondrava::formats
