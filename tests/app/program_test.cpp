/*
 * Drives the whole program through scripted keys and checks the picture left in the console's
 * memory. The terminal throws ScriptExhausted when its keys are used up, which stops a run at a
 * known point with the screen still in place. The program's own end arrives as ProgramExit
 * instead. Time is scripted too, so the clock and the farewell's delay can be compared exactly.
 * Some tests run a second program without the step in question and compare the memory of both.
 */
#include "app/program.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "console/colours.hpp"
#include "tests/app/recording_children.hpp"
#include "tests/support/screen_reader.hpp"
#include "tests/support/scripted_terminal.hpp"

namespace ondrava::app {
namespace {

using namespace testing::keys;
using console::makeAttribute;

// Each test gets a fresh console, terminal and program. Keys have to be queued before run(), which
// uses them up in one go.
class ProgramTest : public ::testing::Test {
 protected:
  // Runs the program on the scripted keys until it ends or the script runs
  // out; returns the exit status, or -1 when the script ran out.
  int run() {
    try {
      program.run();
    } catch (const ui::ProgramExit& exit) {
      return exit.status;
    } catch (const testing::ScriptExhausted&) {
      return -1;
    }
  }
  // Reads page 4, where the program draws. Blanks at the end of a row are dropped and leading ones
  // kept, so an empty row compares equal to "".
  std::string row(int r, int from = 1, int to = 80) const { return testing::screenRow(console, 4, r, from, to); }
  std::uint8_t attribute(int r, int c) const { return console.memory().attribute(4, r, c); }

  console::Console console;
  testing::ScriptedTerminal terminal;
  testing::RecordingChildren children;
  // Declared last because it is built from the three members above and has to be destroyed before
  // them.
  Program program{console, terminal, children};
};

TEST_F(ProgramTest, StartsWithTheInformationOverTheMainScreen) {
  EXPECT_EQ(run(), -1);
  EXPECT_EQ(console.visualPage(), 4);
  EXPECT_NE(row(4, 15, 70).find("Информация"), std::string::npos);
  EXPECT_EQ(row(21, 16, 69), "Выход - Esc.");
}

TEST_F(ProgramTest, TheMainScreen) {
  terminal.setTime(8, 7, 6);
  terminal.pressKey(kEscape);  // closes the information text
  EXPECT_EQ(run(), -1);
  EXPECT_EQ(row(1), "[■] Ондрава 2.13                                                     08:07:06");
  EXPECT_EQ(attribute(1, 1), makeAttribute(0, 7));
  EXPECT_EQ(attribute(1, 2), 0x87);  // the blinking middle of the mark
  EXPECT_EQ(row(2), "╔═════════Функции══════════╗╔═══════════════════Результаты═════════════════════╗");
  EXPECT_EQ(row(3), "║Математика                ║║                                                  ║");
  EXPECT_EQ(row(4), "║Настройка                 ║║                                                  ║");
  EXPECT_EQ(row(5), "║Океанология               ║║                                                  ║");
  EXPECT_EQ(row(6), "║Перевод единиц            ║║                                                  ║");
  EXPECT_EQ(row(21), "╚══════════════════════════╝╚══════════════════════════════════════════════════╝");
  EXPECT_EQ(row(22), "╔════════════════════════════════════Ввод══════════════════════════════════════╗");
  EXPECT_EQ(row(23), "║                                                                              ║");
  EXPECT_EQ(row(24), "╚══════════════════════════════════════════════════════════════════════════════╝");
  EXPECT_EQ(row(25), "Esc-Возврат F1-Справка F4-Редактор F5-ДОС F6-Кальк. F7-Настр. Alt+Q-Выход");
  EXPECT_EQ(attribute(25, 1), makeAttribute(0, 7));
  EXPECT_EQ(attribute(25, 5), makeAttribute(7, 0));
  // The labels take 73 columns in all, so column 73 is the last letter of the Alt+Q label and
  // column 74 the first cell after it.
  EXPECT_EQ(attribute(25, 73), makeAttribute(7, 0));
  EXPECT_EQ(attribute(25, 74), makeAttribute(0, 7));
  EXPECT_EQ(attribute(3, 2), makeAttribute(15, 1));   // highlight of item 1
  // The first item has ten letters in columns 2 to 11, so column 12 is back in the plain colours.
  EXPECT_EQ(attribute(3, 12), makeAttribute(1, 15));  // up to its last letter
  EXPECT_EQ(attribute(3, 31), makeAttribute(1, 15));
  EXPECT_EQ(console.cursorShape(), console::kNoCursor);
}

// The highlight starts on item 1, so Up rings the first bell. Three Downs reach item 4 and the
// fourth rings the second. The last Up goes to item 3, which is on row 5.
TEST_F(ProgramTest, UpAndDownMoveTheHighlightWithTheBellAtTheEnds) {
  // The pauses let the flush at each end of the list pass.
  terminal.pressKeys({kEscape, kUp});
  terminal.pause(100);
  terminal.pressKeys({kDown, kDown, kDown, kDown});
  terminal.pause(100);
  terminal.pressKeys({kF1, kUp});
  EXPECT_EQ(run(), -1);
  EXPECT_EQ(terminal.bells(), 2);
  EXPECT_EQ(attribute(5, 2), makeAttribute(15, 1));
  EXPECT_EQ(attribute(6, 2), makeAttribute(1, 15));
}

// The -1 matters here: Alt+Q would end the program elsewhere with status 0, but the open panel
// swallows it. The pause of 1000 ms moves the scripted clock on by one second.
TEST_F(ProgramTest, TheCalculatorPanelIgnoresEveryKeyButEscape) {
  terminal.pressKeys({kEscape, kDown, kF6, kEnter, kDown, kF1, kF6, {0, 'a'}, kAltQ});
  terminal.pause(1000);
  EXPECT_EQ(run(), -1);
  EXPECT_NE(row(4, 15, 70).find("═Калькулятор═"), std::string::npos);
  EXPECT_EQ(row(5, 16, 69), "");
  EXPECT_EQ(attribute(5, 16), makeAttribute(3, 15));
  EXPECT_EQ(row(1, 70, 79), "12:00:01");  // the clock runs
}

TEST_F(ProgramTest, AfterTheCalculatorPanelTheScreenIsAsBefore) {
  terminal.pressKeys({kEscape, kDown, kF6, {0, 'a'}, kEscape});
  EXPECT_EQ(run(), -1);
  // The twin gets the same keys except those for the panel. Comparing all bytes also catches
  // leftovers on pages that are not shown.
  console::Console plainConsole;
  testing::ScriptedTerminal plainTerminal;
  Program plain{plainConsole, plainTerminal, children};
  plainTerminal.pressKeys({kEscape, kDown});
  try {
    plain.run();
  } catch (const testing::ScriptExhausted&) {
  }
  EXPECT_EQ(console.memory().bytes(), plainConsole.memory().bytes());
}

// The calculator is closed and opened again within one run, so the 5 on row 20 must come from
// storage that outlives its window.
TEST_F(ProgramTest, TheCalculatorKeepsItsMemoryForTheWholeRun) {
  // In the Oceanology groups: F6, 5 into cell 1 under x═►M, Esc, and F6 again.
  terminal.pressKeys({kEscape, kDown, kDown, kEnter, kDown, kF6, kDown, kDown, kDown, kDown, kDown, kLeft});
  terminal.type("5");
  terminal.pressKeys({kEnter, kEscape, kF6});
  EXPECT_EQ(run(), -1);
  EXPECT_EQ(row(8, 1, 28), "║  C  ▌ CX ▌ CMn▌ RAD▌ DEG ║");
  EXPECT_EQ(row(20, 1, 28), "║M 1=  5.0000000000000     ║");
}

TEST_F(ProgramTest, AfterTheCalculatorTheSubmenuIsAsBefore) {
  terminal.pressKeys({kEscape, kDown, kDown, kEnter, kDown, kF6, {0, '2'}, kEnter, kEscape});
  EXPECT_EQ(run(), -1);
  console::Console plainConsole;
  testing::ScriptedTerminal plainTerminal;
  Program plain{plainConsole, plainTerminal, children};
  plainTerminal.pressKeys({kEscape, kDown, kDown, kEnter, kDown});
  try {
    plain.run();
  } catch (const testing::ScriptExhausted&) {
  }
  EXPECT_EQ(console.memory().bytes(), plainConsole.memory().bytes());
  // One Down in the submenu put the highlight on its second item, row 4. This rules out two equal
  // pictures that both lost the highlight.
  EXPECT_EQ(attribute(4, 2), makeAttribute(15, 1));
}

TEST_F(ProgramTest, EscapeAndAltQEndTheRunWithTheFarewell) {
  // Each key needs its own console and program, since a run that has ended cannot show the second
  // ending from the start.
  for (const auto lastKey : {kEscape, kAltQ}) {
    console::Console endingConsole;
    testing::ScriptedTerminal endingTerminal;
    testing::RecordingChildren endingChildren;
    Program ending{endingConsole, endingTerminal, endingChildren};
    endingTerminal.pressKeys({kEscape, kDown, lastKey});
    try {
      ending.run();
      // Reached only if run() comes back normally, which would mean that neither key threw
      // ProgramExit.
      FAIL() << "run returned";
    } catch (const ui::ProgramExit& exit) {
      EXPECT_EQ(exit.status, 0);
      EXPECT_EQ(exit.signal, 0);
    }
    // The farewell is still found on page 4 although the visible page is 0 again, because going
    // back to the user's page does not erase it.
    EXPECT_EQ(testing::screenRow(endingConsole, 4, 1), " Спасибо за работу! Good luck!");
    EXPECT_EQ(testing::screenRow(endingConsole, 4, 2), "");
    // The scripted terminal counts this time, so the test itself does not wait 1.2 seconds.
    EXPECT_EQ(endingTerminal.elapsedMs(), 1200);
    // The user's page, window and cursor are back.
    EXPECT_EQ(endingConsole.visualPage(), 0);
    EXPECT_EQ(endingConsole.activePage(), 0);
    EXPECT_EQ(endingConsole.cursorShape(), console::kUnderlineCursor);
    EXPECT_EQ(endingConsole.window(), console::Bounds{});
  }
}

TEST_F(ProgramTest, F7AndTheSettingsItemOpenTheSettings) {
  // Two ways to one screen: the hot key straight from the menu, or Down to the second item and
  // Enter. The first list names the vector type and the second takes it over.
  for (const auto& keys : {std::vector<console::KeyPress>{kEscape, kF7}, {kEscape, kDown, kEnter}}) {
    console::Console c;
    testing::ScriptedTerminal t;
    Program p{c, t, children};
    for (const auto& key : keys) t.pressKey(key);
    EXPECT_THROW(p.run(), testing::ScriptExhausted);
    EXPECT_NE(testing::screenRow(c, 4, 4).find("═Настройка═"), std::string::npos);
  }
}

TEST_F(ProgramTest, AfterAnItemTheMainMenuKeepsItsHighlight) {
  // Into the Oceanology groups and back: the menu is redrawn over them.
  terminal.pressKeys({kEscape, kDown, kDown, kEnter, kEscape});
  EXPECT_EQ(run(), -1);
  EXPECT_NE(row(2).find("Функции"), std::string::npos);
  EXPECT_EQ(row(3, 2, 27), "Математика");
  // The third item, on row 5, was highlighted when Enter opened the groups, and it must be
  // highlighted again after Esc.
  EXPECT_EQ(attribute(5, 2), makeAttribute(15, 1));
}

// The notice goes to row 23 in the input window, below the information window that ends on row 21,
// so neither hides the other.
TEST_F(ProgramTest, AStartupNoticeIsVisibleBesideTheInformationWindow) {
  program.addStartupNotice("Кодировка KOI8-R: знаки вне нее упрощены.");
  EXPECT_EQ(run(), -1);
  EXPECT_EQ(row(23, 2, 79), "Кодировка KOI8-R: знаки вне нее упрощены.");
  EXPECT_NE(row(4).find("Информация"), std::string::npos);
}

TEST(Banner, TwoLinesOnTheUsersScreen) {
  std::ostringstream out;
  writeBanner(out);
  const std::string banner = out.str();
  EXPECT_EQ(std::count(banner.begin(), banner.end(), '\n'), 2);
}

}  // namespace
}  // namespace ondrava::app
