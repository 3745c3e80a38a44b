#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>

#include "stations/station_reader.hpp"
#include "text/line_source.hpp"

namespace ondrava::stations {

// The lines of stations of a file, as its reader would read them.
struct StationText {
  std::string lines;   // each ending in '\n'
  long firstLine = 1;  // the file's number of the first of them
  // The file could not be read after them (a line too long is given as
  // one of the same fault at the end of `lines`).
  bool unreadableAfter = false;
};

// Splits a free-form station file (layout 1) into pieces of whole stations
// without reading their levels as numbers, so that they can be read apart:
// a station is the header's four values, then as many reads of three values
// as its level count says, each read from the next line on, across lines,
// the rest of its last line ignored, as the free-form reader does. A
// header that is not one ends its piece there: the station's reader fails
// on it as it would on the file.
class FreeFormSplitter {
 public:
  explicit FreeFormSplitter(std::istream& input) : lines_(input) {}

  // The next piece of stations, about kPieceBytes long; false when nothing
  // but blank lines is left.
  bool next(StationText& stations);
  // True once a line could not be read: the station before holds the fault.
  bool failed() const { return lines_.failed(); }

 private:
  // One read of `values` values into the station's lines; the last value
  // read as a number into `last` where asked. False at the end of the file
  // or when a line cannot be read.
  bool take(std::size_t values, StationText& station, std::optional<double>* last);
  // One station into the piece; false when the piece ends with it.
  bool takeStation(StationText& stations);

  // Enough levels that handing a piece to a worker costs little beside
  // computing it, few enough that every worker has pieces.
  static constexpr std::size_t kPieceBytes = std::size_t{32} * 1024;

  text::LineSource lines_;
};

// Makes the reader of one station's lines, as the file's reader is made.
using StationTextReader = std::function<std::unique_ptr<StationReader>(std::istream& lines)>;

}  // namespace ondrava::stations
