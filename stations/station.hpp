#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "text/fixed_text.hpp"

namespace ondrava::stations {

// The columns of a station table, 1-based as the tables print them.
inline constexpr int kColumnCount = 15;

// The header of a station. Latitude and longitude are degrees.minutes
// (60.25 is 60°25'). A field a layout does not supply keeps its value.
struct StationHeader {
  int number = 0;
  float latitude = 0.0f;
  float longitude = 0.0f;
  int levelCount = 0;
};

// The levels of one station, 15 columns of maxLevels values: 1 pressure
// (dbar), 2 depth (m) or the first value as read, 3 temperature (°C),
// 4 salinity (psu), 5-15 what the processors compute.
class StationTable {
 public:
  // Throws std::bad_alloc when the memory is not there.
  explicit StationTable(int maxLevels)
      : maxLevels_(maxLevels), cells_(static_cast<std::size_t>(kColumnCount) * static_cast<std::size_t>(maxLevels)) {}

  int maxLevels() const { return maxLevels_; }

  // Level k (1..maxLevels) of column j (1..15).
  float& at(int column, int level) { return cells_[index(column, level)]; }
  float at(int column, int level) const { return cells_[index(column, level)]; }

  // Levels 1..count of column j.
  std::span<float> column(int j, int count) { return {&cells_[index(j, 1)], static_cast<std::size_t>(count)}; }
  std::span<const float> column(int j, int count) const {
    return {&cells_[index(j, 1)], static_cast<std::size_t>(count)};
  }

 private:
  std::size_t index(int column, int level) const {
    return static_cast<std::size_t>(column - 1) * static_cast<std::size_t>(maxLevels_) +
           static_cast<std::size_t>(level - 1);
  }

  int maxLevels_;
  std::vector<float> cells_;
};

using StationLine = text::FixedText<80>;

// The current lines of the input: in the paired grids the line of file I
// (first) and its partner in file II (second), whose fields the processors
// read; in the station blocks and the listing the last level line.
struct StationLines {
  StationLine first;
  StationLine second;
};

// What the file's first value of a level is.
enum class DepthOrPressure { depth = 1, pressure = 2 };

// The station file layouts.
enum class StationLayout { freeForm = 1, blocks = 2, pairedGrids = 3, listing = 4 };

// The layout by the number the settings store for it, 1 to 4.
constexpr StationLayout stationLayoutNumbered(int number) { return static_cast<StationLayout>(number); }

// The standard levels of the paired grids and of the printed listing.
inline constexpr std::array<float, 12> kStandardLevels12 = {0, 10, 20, 30, 50, 75, 100, 150, 200, 300, 400, 500};
inline constexpr std::array<float, 22> kStandardLevels22 = {
    0, 10, 20, 30, 50, 75, 100, 150, 200, 300, 400, 500, 600, 800, 1000, 1200, 1500, 2000, 2500, 3000, 4000, 5000};

// Field k (1-based) of a paired-grid line: columns 15+5k..19+5k.
inline std::string_view gridField(const StationLine& line, int k) {
  return line.full().substr(14 + 5 * static_cast<std::size_t>(k), 5);
}

// What survives from one station run to the next: the header (a layout
// that carries no number reports the last one read), the depth-or-pressure
// answer and the current lines. Readers of today's formats say in
// `source` what of the file the station's levels were taken from.
struct StationSession {
  StationHeader header;
  DepthOrPressure depthOrPressure = DepthOrPressure::depth;
  StationLines lines;
  std::string source;
};

}  // namespace ondrava::stations
