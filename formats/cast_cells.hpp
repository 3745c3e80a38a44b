#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/cast_reader.hpp"
#include "stations/temperature_scale.hpp"

namespace ondrava::formats {

// What the readers of casts share: their names, their missing cells and
// the refusal of a cast without a position.

std::string lowered(std::string_view text);
std::string_view trimmed(std::string_view text);

// The scale a temperature column's name states, if any (t090C: ITS-90).
std::optional<stations::TemperatureScale> scaleNamed(std::string_view name);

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
