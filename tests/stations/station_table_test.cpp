#include <gtest/gtest.h>

#include "stations/station.hpp"

namespace ondrava::stations {
namespace {

// A table grows as levels beyond it are stored, up to the most a station
// may have, and every column keeps the levels it held.
TEST(StationTable, GrowsWithItsStationKeepingItsCells) {
  StationTable table(2, 1000);
  table.at(LevelColumn::pressure, 2) = -1.0f;  // a column no reader stores
  for (int k = 1; k <= 1000; ++k) table.storeLevel(k, static_cast<float>(k), 10.0f + static_cast<float>(k), 35.0f);
  EXPECT_EQ(table.maxLevels(), 1000);
  EXPECT_GE(table.levelsHeld(), 1000);
  EXPECT_EQ(table.at(LevelColumn::pressure, 2), -1.0f);
  for (int k = 1; k <= 1000; ++k) {
    ASSERT_EQ(table.at(LevelColumn::depth, k), static_cast<float>(k)) << k;
    ASSERT_EQ(table.at(LevelColumn::temperatureAsRead, k), 10.0f + static_cast<float>(k)) << k;
    ASSERT_EQ(table.at(LevelColumn::salinity, k), 35.0f) << k;
  }
  const auto depths = table.column(LevelColumn::depth, 1000);
  EXPECT_EQ(depths.front(), 1.0f);
  EXPECT_EQ(depths.back(), 1000.0f);
  // Doubling, never past the most levels allowed but always to the level stored.
  StationTable small(3, 4);
  small.storeLevel(4, 1.0f, 2.0f, 3.0f);
  EXPECT_EQ(small.levelsHeld(), 4);
  small.allowLevels(100);
  small.storeLevel(5, 1.0f, 2.0f, 3.0f);
  EXPECT_EQ(small.levelsHeld(), 8);
  small.storeLevel(50, 1.0f, 2.0f, 3.0f);
  EXPECT_EQ(small.levelsHeld(), 50);
}

}  // namespace
}  // namespace ondrava::stations
