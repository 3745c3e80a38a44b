#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "text/fixed_text.hpp"

namespace ondrava::stations {

// The values of a level every table starts from, in the first columns
// of a station table: a reader stores the level's first value (depth or
// pressure) in `depth`, the temperature and the salinity
// (StationTable::storeLevel); the processors complete pressure and depth.
enum class LevelColumn {
  pressure,           // dbar
  depth,              // m
  temperature,        // °C IPTS-68, which the formulas take
  salinity,           // psu
  temperatureAsRead,  // °C on the input's scale, which the tables write
};

// Where the columns a table computes begin; a table names them in an enum
// of its own (TableOneColumn...) whose values are their places.
inline constexpr int kFirstComputedColumn = 5;
// The columns a station table holds: the most a table uses.
inline constexpr int kColumnCount = 17;

// The enums of the columns a table computes opt in here.
template <typename C>
inline constexpr bool kComputedColumns = false;

// A column of a station table: a LevelColumn, or one a table computes.
class Column {
 public:
  constexpr Column(LevelColumn column) : index_(static_cast<int>(column)) {}
  template <typename C>
  requires kComputedColumns<C>
  constexpr Column(C column) : index_(static_cast<int>(column)) {}

  constexpr int index() const { return index_; }

 private:
  int index_;
};

// The header of a station. Latitude and longitude are degrees.minutes
// (60.25 is 60°25'). A field a layout does not supply keeps its value.
struct StationHeader {
  int number = 0;
  float latitude = 0.0f;
  float longitude = 0.0f;
  int levelCount = 0;
  bool operator==(const StationHeader&) const = default;
};

// The levels of one station: kColumnCount columns of the levels the table
// holds. Storing a level beyond them grows the table, up to the most levels
// a station may have, so that a file's largest station bounds its memory.
// Growing moves the cells: no reference or span into the table outlives a
// storeLevel.
class StationTable {
 public:
  // A table of `levels` levels, the most a station may have. Throws
  // std::bad_alloc when the memory is not there.
  explicit StationTable(int levels) : StationTable(levels, levels) {}
  // A table of `levels` levels that grows up to `mostLevels`.
  StationTable(int levels, int mostLevels)
      : held_(levels),
        mostLevels_(mostLevels),
        cells_(static_cast<std::size_t>(kColumnCount) * static_cast<std::size_t>(levels)) {}

  // The most levels a station may have; readers refuse a longer station.
  int maxLevels() const { return mostLevels_; }
  // Lets a station have up to this many levels, the table growing as they come.
  void allowLevels(int mostLevels) { mostLevels_ = mostLevels; }
  // The levels the table holds now.
  int levelsHeld() const { return held_; }

  // Level k (1..levelsHeld) of a column.
  float& at(Column column, int level) { return cells_[index(column, level)]; }
  float at(Column column, int level) const { return cells_[index(column, level)]; }

  // Levels 1..count (count <= levelsHeld) of a column.
  std::span<float> column(Column column, int count) {
    assert(count <= held_);
    return {&cells_[index(column, 1)], static_cast<std::size_t>(count)};
  }
  std::span<const float> column(Column column, int count) const {
    assert(count <= held_);
    return {&cells_[index(column, 1)], static_cast<std::size_t>(count)};
  }

  // Level k as a file gives it: its first value (depth or pressure), its
  // temperature and its salinity. Throws std::bad_alloc when the table
  // must grow and cannot; it then holds what it held.
  void storeLevel(int level, float first, float temperature, float salinity) {
    if (level > held_) grow(level);
    at(LevelColumn::depth, level) = first;
    storeTemperature(level, temperature);
    at(LevelColumn::salinity, level) = salinity;
  }

  // The temperature of level k as a file gives it, kept as read and copied
  // for the formulas, which take it as IPTS-68 unless a reader of ITS-90
  // converts the copy (temperature_scale.hpp).
  void storeTemperature(int level, float temperature) {
    at(LevelColumn::temperatureAsRead, level) = temperature;
    at(LevelColumn::temperature, level) = temperature;
  }

 private:
  std::size_t index(Column column, int level) const {
    assert(level >= 1 && level <= held_);
    return static_cast<std::size_t>(column.index()) * static_cast<std::size_t>(held_) +
           static_cast<std::size_t>(level - 1);
  }

  // Holds at least `level` levels, doubling, so that a long station costs
  // few moves; the columns keep their cells.
  void grow(int level);

  int held_;
  int mostLevels_;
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

// What names an Argo profile beyond its cycle number, which repeats across
// floats: the float's platform number and the profile's date and time
// (ISO 8601 UTC); empty where the file does not give them.
struct ProfileIdentity {
  std::string platform;
  std::string timeUtc;
  bool operator==(const ProfileIdentity&) const = default;
};

// What survives from one station run to the next: the header (a layout
// that carries no number reports the last one read), the depth-or-pressure
// answer and the current lines. Readers of today's formats say in
// `source` what of the file the station's levels were taken from, the
// Argo reader in `identity` which profile the station is.
struct StationSession {
  StationHeader header;
  DepthOrPressure depthOrPressure = DepthOrPressure::depth;
  StationLines lines;
  std::string source;
  ProfileIdentity identity;
};

}  // namespace ondrava::stations
