#pragma once

#include <cstddef>
#include <string_view>

#include "seawater/seawater.hpp"
#include "stations/station.hpp"

namespace ondrava::stations {

// Where the lines of a table go. Each line is written with its line end.
class LineOutput {
 public:
  virtual ~LineOutput() = default;
  // False once a write has failed.
  virtual bool writeLine(std::string_view line) = 0;
  // Lines each ending in '\n', as a block.
  virtual bool writeLines(std::string_view lines) {
    while (!lines.empty()) {
      const std::size_t end = lines.find('\n');
      if (!writeLine(lines.substr(0, end))) return false;
      lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
    }
    return true;
  }
  // The lines of a station are all written: an output that hands each
  // station over as it ends does so here. False when that fails.
  virtual bool stationEnded() { return true; }
};

// The grid files of the paired grids: one line appended to a named file.
class GridFiles {
 public:
  virtual ~GridFiles() = default;
  // fileName is code page 866, as the grid names are made; false when the
  // line could not be appended.
  virtual bool appendLine(std::string_view fileName, std::string_view line) = 0;
};

// The grid files a mode of the paired grids appends to: count of them from
// the first number on (grid_writer.hpp names them).
struct GridFileNumbers {
  int first;
  int count;
};

// What a run makes of each station.
enum class RunMode { tableI = 2, tableII = 3, winterConvection = 4 };

// The choices a processor follows, taken from the settings and the run.
struct ProcessingOptions {
  StationLayout layout = StationLayout::freeForm;
  DepthOrPressure depthOrPressure = DepthOrPressure::depth;
  seawater::LapseRateFormula lapseRateFormula = seawater::LapseRateFormula::bryden;
  seawater::SoundSpeedFormula soundSpeedFormula = seawater::SoundSpeedFormula::chenMillero;
};

enum class ProcessResult {
  done,
  writeFailed,
  unreadableField,  // a paired-grid field that is neither blank nor a number
  notProcessable,   // levels that do not go down, so no gradient exists; nothing written
};

// What a station came to, with what was written of it: the paired grids
// leave out levels with a blank field, and a profile of fewer than two
// leading levels writes nothing. It stands for its result where only that
// counts.
struct Processed {
  Processed(ProcessResult result) : result(result) {}
  Processed(ProcessResult result, int levels, bool written = true) : result(result), levels(levels), written(written) {}
  operator ProcessResult() const { return result; }

  ProcessResult result;
  int levels = 0;       // the levels written
  bool written = true;  // false when no line of the station was written
};

// Turns one station into its table (or its grid lines).
class StationProcessor {
 public:
  virtual ~StationProcessor() = default;
  virtual Processed process(const StationSession& session, StationTable& table) = 0;
};

}  // namespace ondrava::stations
