#pragma once

#include <istream>
#include <vector>

namespace ondrava::mathematics {

// The most values (statistics) or pairs (regression) one file may hold.
inline constexpr int kMostValues = 1500;

// What one read of a data file takes.
enum class Record { singleValue = 1, pair = 2 };

// The numbers of a data file: x alone, or x with y for pairs.
struct DataColumns {
  std::vector<float> x;
  std::vector<float> y;

  int count() const { return static_cast<int>(x.size()); }
};

enum class ReadStatus {
  complete,
  unreadable,     // a field that is not a number (or is beyond single precision), or a failed stream
  tooManyValues,  // more than kMostValues records; nothing is kept past them
};

// Reads free-form numbers (separated by blanks, tabs, commas or line ends)
// until the end of the stream. Each read begins on a new line and takes one
// record; numbers left over on its last line are ignored, and a read that
// finds too few numbers on its line goes on to the following lines. A
// record cut off by the end of the stream is dropped. Stops at the first
// failure; the columns then hold the records read before it.
ReadStatus readDataFile(std::istream& in, Record record, DataColumns& columns);

}  // namespace ondrava::mathematics
