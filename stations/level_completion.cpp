/*
 * Fills a station's table in place: pressure and depth, one from the other through the seawater
 * library, and temperature and salinity parsed from a paired grid's two lines.
 */
#include "stations/level_completion.hpp"

#include <algorithm>
#include <span>

#include "seawater/seawater.hpp"
#include "text/line_source.hpp"
#include "text/number_parse.hpp"

namespace ondrava::stations {
namespace {

constexpr float kPressureTolerance = 0.1f;
constexpr int kPressureIterations = 10;
constexpr int kGridDecimals = 2;

}  // namespace

void completePressureAndDepth(StationTable& table, int firstLevel, int count, float latitude, DepthOrPressure given) {
  if (count < 1) return;
  // Levels count from 1: firstLevel 3 and count 2 give lastLevel 4, and subspan(2) starts at level
  // 3.
  const int lastLevel = firstLevel + count - 1;
  const std::span<float> pressure = table.column(LevelColumn::pressure, lastLevel).subspan(firstLevel - 1);
  const std::span<float> depth = table.column(LevelColumn::depth, lastLevel).subspan(firstLevel - 1);
  if (given == DepthOrPressure::depth) {
    for (std::size_t i = 0; i < pressure.size(); ++i) {
      pressure[i] = seawater::pressureFromDepth(depth[i], latitude, kPressureTolerance, kPressureIterations).pressure;
    }
  } else {
    // The depth column still holds the pressures as read, so they are copied out before the next
    // call overwrites it.
    std::copy(depth.begin(), depth.end(), pressure.begin());
    seawater::depthFromPressure(pressure, latitude, depth);
  }
}

bool gridLevelValues(const StationLines& lines, StationTable& table, int level, bool& unreadable) {
  const std::string_view temperature = gridField(lines.first, level);
  const std::string_view salinity = gridField(lines.second, level);
  if (text::isBlank(temperature) || text::isBlank(salinity)) return false;
  const auto t = text::singlePrecision(text::readFixedField(temperature, kGridDecimals));
  const auto s = text::singlePrecision(text::readFixedField(salinity, kGridDecimals));
  // Both fields are parsed before either is stored, so a bad one leaves the table unchanged. The
  // flag is never cleared here; the caller must start it false.
  if (!t || !s) {
    unreadable = true;
    return false;
  }
  table.storeTemperature(level, *t);
  table.at(LevelColumn::salinity, level) = *s;
  return true;
}

}  // namespace ondrava::stations
