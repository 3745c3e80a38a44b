#pragma once

#include <string>
#include <string_view>

#include "stations/station_reader.hpp"

namespace ondrava::stations {

// Why a read failed, in a few words without the place, as the screen and
// the command line both say it (UTF-8).
struct ReadProblemReason {
  std::string russian;
  std::string english;
  // What the reason is said of, for a message that names the place.
  enum class Of { station, line, lineItself, nothing } of = Of::line;
};

// tableLevels: the levels a station may have in the run's table
ReadProblemReason readProblemReason(ReadProblem problem, int tableLevels);

// Why a profile was passed over, in a few words (UTF-8).
struct PassedOverReason {
  std::string_view russian;
  std::string_view english;
};

PassedOverReason passedOverReason(Lacking lacking);

}  // namespace ondrava::stations
