#pragma once

#include <istream>
#include <optional>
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

// A record of a quantity in time, such as sea level.
struct TimeSeries {
  // Double: hours counted from a distant origin lose minutes in single precision.
  std::vector<double> hours;
  std::vector<float> values;
  bool timesGiven = false;  // pairs "t h"; otherwise values alone, hourly from t = 0

  int count() const { return static_cast<int>(values.size()); }
};

// Reads a time series as readDataFile reads its records: pairs "t h" when
// the first line with a number holds two or more fields, values alone when
// it holds one. At most mostRecords records, or any number when none.
ReadStatus readTimeSeries(std::istream& in, std::optional<int> mostRecords, TimeSeries& series);

}  // namespace ondrava::mathematics
