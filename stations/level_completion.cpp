#include "stations/level_completion.hpp"

#include "seawater/seawater.hpp"
#include "text/line_source.hpp"
#include "text/number_parse.hpp"

namespace ondrava::stations {
namespace {

constexpr float kPressureTolerance = 0.1f;
constexpr int kPressureIterations = 10;
constexpr int kGridDecimals = 2;

}  // namespace

void completePressureAndDepth(StationTable& table, int level, float latitude, DepthOrPressure given) {
  if (given == DepthOrPressure::depth) {
    table.at(LevelColumn::pressure, level) = seawater::pressureFromDepth(table.at(LevelColumn::depth, level), latitude,
                                                                         kPressureTolerance, kPressureIterations)
                                                 .pressure;
  } else {
    table.at(LevelColumn::pressure, level) = table.at(LevelColumn::depth, level);
    table.at(LevelColumn::depth, level) = seawater::depthFromPressure(table.at(LevelColumn::pressure, level), latitude);
  }
}

bool gridLevelValues(const StationLines& lines, StationTable& table, int level, bool& unreadable) {
  const std::string_view temperature = gridField(lines.first, level);
  const std::string_view salinity = gridField(lines.second, level);
  if (text::isBlank(temperature) || text::isBlank(salinity)) return false;
  const auto t = text::singlePrecision(text::readFixedField(temperature, kGridDecimals));
  const auto s = text::singlePrecision(text::readFixedField(salinity, kGridDecimals));
  if (!t || !s) {
    unreadable = true;
    return false;
  }
  table.storeTemperature(level, *t);
  table.at(LevelColumn::salinity, level) = *s;
  return true;
}

}  // namespace ondrava::stations
