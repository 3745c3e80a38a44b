/*
 * Settles how many levels of a station a table can be built from, and completes their pressure and
 * depth on the way. Paired grids count their leading levels from the session's lines; the other
 * layouts take the header's count. The order checks come last because they read the completed
 * columns.
 */
#include "stations/profile_levels.hpp"

#include "stations/level_completion.hpp"

namespace ondrava::stations {
namespace {

// The paired-grid levels taken from the surface down; -1 for an unreadable field.
int leadingGridLevels(const StationLines& lines, StationTable& table, int levelCount) {
  int taken = 0;
  bool unreadable = false;
  while (taken < levelCount && gridLevelValues(lines, table, taken + 1, unreadable)) ++taken;
  // An unreadable field outranks the levels already taken: three good levels and then a bad field
  // give -1, not 3.
  return unreadable ? -1 : taken;
}

bool increasing(const StationTable& table, LevelColumn column, int levelCount) {
  for (int k = 2; k <= levelCount; ++k) {
    // Written so that a NaN fails too.
    if (!(table.at(column, k) > table.at(column, k - 1))) return false;
  }
  return true;
}

}  // namespace

Profile prepareProfile(const ProcessingOptions& options, const StationSession& session, StationTable& table) {
  int levelCount = session.header.levelCount;
  if (options.layout == StationLayout::pairedGrids) {
    levelCount = leadingGridLevels(session.lines, table, levelCount);
    if (levelCount < 0) return {false, ProcessResult::unreadableField, 0};
    if (levelCount < 2) return {false, ProcessResult::done, levelCount};
  }
  completePressureAndDepth(table, 1, levelCount, session.header.latitude, options.depthOrPressure);
  // With no levels there is no first depth to test. A NaN depth fails the comparison, so the
  // station is refused.
  const bool fromTheSurface = levelCount == 0 || table.at(LevelColumn::depth, 1) >= 0.0f;
  if (!fromTheSurface || !increasing(table, LevelColumn::pressure, levelCount) ||
      !increasing(table, LevelColumn::depth, levelCount)) {
    return {false, ProcessResult::notProcessable, levelCount};
  }
  return {true, ProcessResult::done, levelCount};
}

}  // namespace ondrava::stations
