#pragma once

#include <functional>
#include <istream>
#include <memory>

#include "stations/station.hpp"

namespace ondrava::stations {

enum class ReadOutcome {
  station,     // a station is in the header and the table
  skipped,     // a paired-grid line without a partner in file II
  passedOver,  // a profile without a usable position or level (ReadResult::lacking): reported, not processed
  endOfFile,   // nothing but blanks was left
  failure,
};

enum class ReadProblem {
  none,
  unreadable,     // a value that does not read as a number, or a line that cannot be read
  cutOff,         // the end of the file in the middle of a station
  tooManyLevels,  // more levels than the table holds
  negativeLevelCount,
  lineTooLong,  // longer than any line of a station file (text::LineSource::kLongestLine)
  secondFileMissing,
  noPosition,         // a cast's station without a latitude or longitude, in its cells or given
  minutesOutOfRange,  // a degrees.minutes position of 60 minutes or more
  quoteLeftOpen,      // a CSV row whose quoted cell has no closing quote
};

// What a profile that is passed over lacks.
enum class Lacking { levels, position };

struct ReadResult {
  ReadOutcome outcome = ReadOutcome::station;
  ReadProblem problem = ReadProblem::none;
  long line = 0;                      // the line of the input where the read failed
  bool profile = false;               // `line` counts profiles of an Argo file, not lines
  Lacking lacking = Lacking::levels;  // of a profile passed over
};

// Reads one station after the other from a station file into the session's
// header and lines and into the table's levels (StationTable::storeLevel).
class StationReader {
 public:
  virtual ~StationReader() = default;
  virtual ReadResult read(StationSession& session, StationTable& table) = 0;
  // True when the file holds no further station.
  virtual bool atEnd() = 0;
  // The line of the input read last, 1-based.
  virtual long lineNumber() const = 0;
};

// Opens file II of the paired grids anew; null when it cannot be opened.
using SecondFileOpener = std::function<std::unique_ptr<std::istream>()>;

// The reader of a layout over the input (file I of the paired grids).
std::unique_ptr<StationReader> makeStationReader(StationLayout layout, std::istream& input,
                                                 SecondFileOpener openSecondFile);

}  // namespace ondrava::stations
