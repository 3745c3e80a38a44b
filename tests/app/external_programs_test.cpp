/*
 * Checks what runExternal does to the screen while a child program is started for a key code,
 * without starting a real process. A scripted console stands on page 4 with a drawn screen, and
 * RecordingChildren notes the argument list of each attempt. A command counts as started when its
 * name is in `available`; the lambda in `whileRunning` then looks at the console from the child's
 * side. After the call the tests compare video memory, cursor and pages with what they were
 * before.
 */
#include "app/external_programs.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "console/colours.hpp"
#include "tests/app/recording_children.hpp"
#include "tests/support/screen_fixture.hpp"
#include "ui/drawing.hpp"
#include "ui/screen_save.hpp"

namespace ondrava::app {
namespace {

using testing::RecordingChildren;
using testing::ScreenFixture;
using Argv = std::vector<std::string>;

class ExternalProgramsTest : public ::testing::Test {
 protected:
  // The three variables are removed because the developer's own environment would otherwise choose
  // the editor or shell and change the recorded attempts.
  ExternalProgramsTest() {
    f.console.setVisualPage(4);
    ui::drawFrame(f.screen, f.screen.layout.resultsWindow, "Results");
    ui::clearWindow(f.screen, f.screen.layout.inputWindow);
    f.console.setCursorShape(console::kNoCursor);
    unsetenv("VISUAL");
    unsetenv("EDITOR");
    unsetenv("SHELL");
  }

  ScreenFixture f;
  RecordingChildren children;
};

TEST_F(ExternalProgramsTest, TheEditorThatClearsTheScreenLeavesItAsItWas) {
  setenv("EDITOR", "myedit -n", 1);
  children.available = {"myedit"};
  children.whileRunning = [&] {
    EXPECT_EQ(f.terminal.suspends(), 1);
    f.console.clearScreen();
  };
  // Taken after the constructor's drawing, so the comparison after the child's clearScreen shows a
  // true restore and not just an empty screen.
  const auto before = f.console.memory().bytes();
  const ui::Window state = ui::saveVideoState(f.screen);
  runExternal(f.screen, 62, children);
  // An attempt is recorded even when it fails, so qedit.exe comes first. EDITOR is split at the
  // blank into a program and its argument.
  EXPECT_EQ(children.started, (std::vector<Argv>{{"qedit.exe"}, {"myedit", "-n"}}));
  EXPECT_EQ(f.console.memory().bytes(), before);
  EXPECT_EQ(ui::saveVideoState(f.screen), state);
  EXPECT_EQ(f.terminal.resumes(), 1);
}

TEST_F(ExternalProgramsTest, TheEditorFallsBackToVisualEditorAndVi) {
  setenv("VISUAL", "nothere", 1);
  // A value of blanks alone gives no command, so the attempts go from VISUAL straight to vi.
  setenv("EDITOR", "   ", 1);
  runExternal(f.screen, 62, children);  // nothing can start: returns at once
  EXPECT_EQ(children.started, (std::vector<Argv>{{"qedit.exe"}, {"nothere"}, {"vi"}}));
  EXPECT_EQ(f.terminal.resumes(), 1);
}

TEST_F(ExternalProgramsTest, TheShellRunsOnABlueThirdPage) {
  setenv("SHELL", "/bin/fakesh", 1);
  children.available = {"/bin/fakesh"};
  children.whileRunning = [&] {
    EXPECT_EQ(f.console.visualPage(), 3);
    EXPECT_EQ(f.console.cursorShape(), console::kBlockCursor);
    EXPECT_EQ(testing::screenRow(f.console, 3, 1), "Для возврата наберите команду Еxit.");
    EXPECT_EQ(f.console.memory().character(3, 1, 31), 0x85);  // a Cyrillic Е
    EXPECT_EQ(f.console.memory().attribute(3, 1, 1), console::makeAttribute(1, 7));
    EXPECT_EQ(f.console.memory().attribute(3, 25, 80) >> 4, 1);  // blue to the last cell
    EXPECT_EQ(f.console.cursorRow(), 2);
    EXPECT_EQ(f.console.cursorColumn(), 1);
  };
  // Page 4 takes bytes 16384 to 20479, at 4096 bytes a page. Only this slice is compared, since
  // the shell's message is written on page 3.
  const auto page4 = std::vector<std::uint8_t>(f.console.memory().bytes().begin() + 4 * 4096,
                                               f.console.memory().bytes().begin() + 5 * 4096);
  runExternal(f.screen, 63, children);
  EXPECT_EQ(children.started, (std::vector<Argv>{{"/bin/fakesh"}}));
  EXPECT_EQ(f.console.visualPage(), 4);
  EXPECT_EQ(f.console.activePage(), 4);
  EXPECT_EQ(f.console.cursorShape(), console::kNoCursor);
  EXPECT_EQ(std::vector<std::uint8_t>(f.console.memory().bytes().begin() + 4 * 4096,
                                      f.console.memory().bytes().begin() + 5 * 4096),
            page4);
}

TEST_F(ExternalProgramsTest, WithoutAShellSetTheSystemShellRuns) {
  runExternal(f.screen, 63, children);
  EXPECT_EQ(children.started, (std::vector<Argv>{{"/bin/sh"}}));
  runExternal(f.screen, 64, children);  // any other key only keeps the state
  EXPECT_EQ(children.started.size(), 1u);
}

}  // namespace
}  // namespace ondrava::app
