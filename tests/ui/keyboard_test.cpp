/*
 * Runs the keyboard calls against a scripted terminal, with pauses and keys queued in place of
 * real time and typing. Each test builds its own fixture, queues its input before the call under
 * test, then checks the clock row, the remaining keys or the exception.
 */
#include "ui/keyboard.hpp"

#include <gtest/gtest.h>

#include <csignal>

#include "tests/support/screen_fixture.hpp"

namespace ondrava::ui {
namespace {

using testing::ScreenFixture;

TEST(WaitForKey, ShowsTheTimeOncePerSecondAndLeavesTheKey) {
  ScreenFixture f;
  // The last number is hundredths: 9:05:07.40 plus 2000 ms gives 9:05:09.40, so seconds 8 and 9
  // begin during the wait.
  f.terminal.setTime(9, 5, 7, 40);
  f.terminal.pause(2000);
  f.terminal.pressKey(testing::keys::kEnter);
  waitForKey(f.screen, f.screen.layout.clockWindow);
  EXPECT_EQ(f.row(1, 70, 79), "09:05:09");
  // One redraw at the start and one at each of the two new seconds: the
  // wait sleeps between them.
  EXPECT_EQ(f.terminal.presents(), 3);
  EXPECT_EQ(f.console.cursorShape(), console::kNoCursor);
  EXPECT_EQ(readKey(f.screen), testing::keys::kEnter);
}

TEST(WaitForKey, TheClockPassesMidnight) {
  ScreenFixture f;
  // 300 ms after 23:59:59.90 is 00:00:00.20, so hours, minutes and seconds wrap together.
  f.terminal.setTime(23, 59, 59, 90);
  f.terminal.pause(300);
  f.terminal.pressKey(testing::keys::kEscape);
  waitForKey(f.screen, f.screen.layout.clockWindow);
  EXPECT_EQ(f.row(1, 70, 79), "00:00:00");
}

TEST(Keyboard, AKeyTypedDuringWorkIsReadLaterUnlessFlushed) {
  ScreenFixture f;
  f.terminal.pressKeys({testing::keys::kUp, testing::keys::kDown});
  EXPECT_TRUE(keyAvailable(f.screen));
  EXPECT_EQ(readKey(f.screen), testing::keys::kUp);
  flushKeyboard(f.screen);
  EXPECT_FALSE(keyAvailable(f.screen));
}

TEST(Keyboard, ATerminationRequestEndsTheRun) {
  ScreenFixture f;
  f.terminal.requestTermination(SIGTERM);
  try {
    readKey(f.screen);
    FAIL() << "readKey returned";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.signal, SIGTERM);
  }
}

}  // namespace
}  // namespace ondrava::ui
