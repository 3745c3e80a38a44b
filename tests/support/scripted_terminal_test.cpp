/*
 * Checks how one pause is shared out among several reads with different timeouts.
 */
#include "tests/support/scripted_terminal.hpp"

#include <gtest/gtest.h>

namespace ondrava::testing {
namespace {

TEST(ScriptedTerminal, PausesMoveTheClockAndTimeoutsEndThem) {
  ScriptedTerminal terminal;
  terminal.setTime(23, 59, 59, 50);
  terminal.pause(700);
  terminal.pressKey(keys::kEnter);
  EXPECT_FALSE(terminal.readKey(0).has_value());
  // Uses 500 of the 700 ms, which takes 23:59:59.50 exactly to midnight; the next read waits out
  // the other 200.
  EXPECT_FALSE(terminal.readKey(500).has_value());
  EXPECT_EQ(terminal.timeOfDay().hours, 0);  // past midnight
  EXPECT_EQ(terminal.timeOfDay().hundredths, 0);
  EXPECT_EQ(terminal.readKey(1000), keys::kEnter);
  EXPECT_EQ(terminal.elapsedMs(), 700);
  EXPECT_THROW(terminal.readKey(-1), ScriptExhausted);
}

}  // namespace
}  // namespace ondrava::testing
