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
    table.at(1, level) =
        seawater::pressureFromDepth(table.at(2, level), latitude, kPressureTolerance, kPressureIterations).pressure;
  } else {
    table.at(1, level) = table.at(2, level);
    table.at(2, level) = seawater::depthFromPressure(table.at(1, level), latitude);
  }
}

bool gridLevelValues(const StationLines& lines, StationTable& table, int level, bool& unreadable) {
  const std::string_view temperature = gridField(lines.first, level);
  const std::string_view salinity = gridField(lines.second, level);
  if (text::isBlank(temperature) || text::isBlank(salinity)) return false;
  const auto t = text::readFixedField(temperature, kGridDecimals);
  const auto s = text::readFixedField(salinity, kGridDecimals);
  if (!t || !s) {
    unreadable = true;
    return false;
  }
  table.at(3, level) = static_cast<float>(*t);
  table.at(4, level) = static_cast<float>(*s);
  return true;
}

}  // namespace ondrava::stations
