#pragma once

#include <cstddef>
#include <istream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/cast_reader.hpp"
#include "stations/temperature_scale.hpp"
#include "text/line_source.hpp"

namespace ondrava::formats {

// What the readers of casts share: their names, their missing cells and
// the refusal of a cast without a position.

std::string lowered(std::string_view text);
std::string_view trimmed(std::string_view text);
std::string_view withoutByteOrderMark(std::string_view line);
// The first of tab, comma and semicolon a header row holds; '\0' for none.
char delimiterOf(std::string_view header);

// What a column of a header row is for.
enum class ColumnRole { none, pressure, depth, temperature, salinity, station, latitude, longitude };

// The role of a column by the first word of its name (any case), after the
// words that only qualify it ("sea water temperature [degC]").
ColumnRole columnRole(std::string_view name);

inline constexpr std::size_t kAbsent = std::numeric_limits<std::size_t>::max();

// The index of the column named `name` (any case), or of the first one
// whose name is for `role`; kAbsent when there is none.
std::size_t findColumn(const std::vector<std::string>& names, const std::string& name, ColumnRole role);

// The scale a temperature column's name states, if any (t090C: ITS-90).
std::optional<stations::TemperatureScale> scaleNamed(std::string_view name);

// The rows of a table with a header row, blank lines and the format's
// comment lines passed by; a row read ahead stays until it is taken.
class CastRows {
 public:
  using CommentTest = bool (*)(std::string_view line);
  CastRows(std::istream& input, CommentTest isComment) : lines_(input), isComment_(isComment) {}

  // Reads the header row, without a byte order mark, into `names`, split
  // at `delimiter` (the first of tab, comma and semicolon it holds when that
  // is '\0'), as the rows after it will be; false, with the problem and its
  // line, when the input has none.
  bool readHeader(std::vector<std::string>& names, CastOpening& opening, char delimiter);
  char delimiter() const { return delimiter_; }

  // True when a row is ahead: the one not taken, else the next of the
  // input; false at its end or when it fails (failed()).
  bool ahead();
  void take() { pending_ = false; }
  // A cell of the row ahead; empty beyond its last.
  const std::string& field(std::size_t i) const { return i < fields_.size() ? fields_[i] : kNoField; }
  // Why no row is ahead where one is not whole: a quote left open, or a
  // last row cut short (at rowLine()).
  stations::ReadProblem problem() const { return problem_; }

  long rowLine() const { return rowLine_; }
  long lineNumber() const { return lines_.lineNumber(); }
  bool failed() const { return lines_.failed(); }
  bool atEnd() { return !pending_ && lines_.onlyBlanksRemain(); }

 private:
  static inline const std::string kNoField;

  text::LineSource lines_;
  CommentTest isComment_;
  char delimiter_ = '\0';
  // A last row without its line end is cut short when it has fewer cells
  // than the header row, or as many and ends in a delimiter where the
  // header names its last column: the file may end inside any cell, and
  // only these show it.
  bool cutShort(std::string_view line) const;

  std::vector<std::string> fields_;
  std::size_t headerCells_ = 0;
  bool lastColumnNamed_ = true;
  stations::ReadProblem problem_ = stations::ReadProblem::none;
  bool pending_ = false;  // fields_ hold a row not yet taken
  long rowLine_ = 0;
};

// Cells that mark a missing value: empty, NaN, a bad flag (-9.990e-29 unless
// the file names its own) and the user's markers.
class MissingCells {
 public:
  explicit MissingCells(const std::vector<std::string>& markers);
  void setBadFlag(float flag) { badFlag_ = flag; }
  // `value`: the cell's number, where it is one.
  bool isMissing(std::string_view cell, std::optional<double> value) const;

 private:
  float badFlag_ = -9.990e-29f;  // as a cell of it is stored
  std::vector<float> numbers_;
  std::vector<std::string> texts_;  // lowered
};

// Why a cast without a latitude or longitude of its own and none given is
// refused; nothing when it has its position. Latitude 0 would be taken for
// the position, and the gravity of the equator.
std::optional<std::string> positionRefusal(bool hasLatitude, bool hasLongitude, const CastOptions& options);

// The refusal of a column that is not there: one named with --columns
// `option`=NAME, or one looked for by its `common` names.
std::string missingColumn(std::string_view what, const std::string& name, char option, std::string_view common);

}  // namespace ondrava::formats
