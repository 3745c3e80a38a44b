#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <new>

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

// A table the memory cannot grow to throws bad_alloc and keeps what it
// held: in a child whose address space is limited (not under the
// sanitizers, whose shadow memory needs far more).
TEST(StationTable, GrowingBeyondTheMemoryKeepsTheTable) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' shadow memory does not fit an address-space limit";
#else
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit limit{rlim_t{1} << 30, rlim_t{1} << 30};
    ::setrlimit(RLIMIT_AS, &limit);
    StationTable table(4, 100'000'000);  // 6 GB at the most
    table.storeLevel(4, 1.0f, 2.0f, 3.0f);
    bool thrown = false;
    try {
      table.storeLevel(100'000'000, 1.0f, 2.0f, 3.0f);
    } catch (const std::bad_alloc&) {
      thrown = true;
    }
    const bool kept = table.levelsHeld() == 4 && table.at(LevelColumn::salinity, 4) == 3.0f;
    ::_exit(thrown && kept ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
#endif
}

}  // namespace
}  // namespace ondrava::stations
