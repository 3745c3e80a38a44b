/*
 * Drives a menu on a scripted terminal and reads the result back from screen cells and the menu's
 * own counters. The fixture draws a numbered list in a small window; tests then move the cursor
 * directly or queue keys and run the whole loop. A step of -1 goes down the list and +1 goes up.
 */
#include "ui/menu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/colours.hpp"
#include "tests/support/screen_fixture.hpp"

namespace ondrava::ui {
namespace {

using testing::ScreenFixture;
using testing::keys::kDown;
using testing::keys::kUp;

class MenuTest : public ::testing::Test {
 protected:
  // A menu of `count` items "item 1".. in a window of `rows` rows.
  void make(int count, int rows) {
    items.clear();
    for (int i = 1; i <= count; ++i) items.emplace_back("item " + std::to_string(i));
    // The inside of the window starts at screen row 3 and spans columns 2 to 27, so menu row n
    // lies on screen row 2 + n.
    defineWindow(menu.window, 3, 2, 2 + rows, 27, 1, 15, 1, 1, 1, 1, kProgramPage);
    menu.items = items;
    menu.count = count;
    menu.title = "T";
    drawMenu(f.screen, menu);
  }
  // Looks at the first column alone; a highlighted cell has the window's two colours swapped.
  bool highlighted(int row) const { return f.attribute(2 + row, 2) == console::makeAttribute(15, 1); }
  std::string shown(int row) const { return f.row(2 + row, 2, 27); }

  ScreenFixture f;
  std::vector<MenuItem> items;
  Menu menu;
};

TEST_F(MenuTest, TheHighlightCoversTheItemUpToItsLastNonBlank) {
  make(3, 5);
  EXPECT_TRUE(highlighted(1));
  EXPECT_EQ(f.attribute(3, 7), console::makeAttribute(15, 1));  // "item 1" ends in column 7
  EXPECT_EQ(f.attribute(3, 8), console::makeAttribute(1, 15));
  moveMenuCursor(f.screen, menu, -1);
  EXPECT_FALSE(highlighted(1));
  EXPECT_TRUE(highlighted(2));
  EXPECT_EQ(menu.current, 2);
  EXPECT_EQ(menu.cursorLine, 2);
}

TEST_F(MenuTest, TheEndsRingTheBellAndThrowAwayTypedAheadKeys) {
  make(3, 5);
  // Keys waiting while the cursor hits an end must be gone afterwards, or they would move it
  // later.
  f.terminal.pressKeys({kDown, kDown});
  moveMenuCursor(f.screen, menu, +1);  // Up on the first item
  EXPECT_EQ(f.terminal.bells(), 1);
  EXPECT_FALSE(f.terminal.pendingKeys());
  EXPECT_EQ(menu.current, 1);
  EXPECT_EQ(menu.cursorLine, 1);
  EXPECT_TRUE(highlighted(1));

  moveMenuCursor(f.screen, menu, -1);
  moveMenuCursor(f.screen, menu, -1);
  f.terminal.pressKey(kUp);
  moveMenuCursor(f.screen, menu, -1);  // Down on the last item
  EXPECT_EQ(f.terminal.bells(), 2);
  EXPECT_FALSE(f.terminal.pendingKeys());
  EXPECT_EQ(menu.current, 3);
  EXPECT_EQ(menu.cursorLine, 3);  // fewer items than rows
  EXPECT_TRUE(highlighted(3));
}

TEST_F(MenuTest, AListLongerThanTheWindowScrolls) {
  make(5, 3);
  EXPECT_EQ(shown(3), "item 3");
  // Items 2 and 3 are reached inside the window; the third step scrolls by one, so rows 1 to 3
  // show items 2 to 4.
  for (int i = 0; i < 3; ++i) moveMenuCursor(f.screen, menu, -1);
  EXPECT_EQ(menu.current, 4);
  EXPECT_EQ(menu.cursorLine, 3);
  EXPECT_EQ(shown(1), "item 2");
  EXPECT_EQ(shown(3), "item 4");
  EXPECT_TRUE(highlighted(3));
  EXPECT_FALSE(highlighted(2));
  moveMenuCursor(f.screen, menu, -1);
  moveMenuCursor(f.screen, menu, -1);  // the end: bell, highlight stays on the bottom row
  EXPECT_EQ(f.terminal.bells(), 1);
  EXPECT_EQ(menu.cursorLine, 3);
  EXPECT_EQ(shown(3), "item 5");

  // From item 5 on row 3, two steps climb to item 3 on row 1; the third scrolls back to item 2 and
  // the cursor stays on row 1.
  for (int i = 0; i < 3; ++i) moveMenuCursor(f.screen, menu, +1);
  EXPECT_EQ(menu.current, 2);
  EXPECT_EQ(menu.cursorLine, 1);
  EXPECT_EQ(shown(1), "item 2");
  EXPECT_EQ(shown(2), "item 3");
  EXPECT_TRUE(highlighted(1));

  drawMenu(f.screen, menu);  // the redraw after an action keeps the row
  EXPECT_EQ(shown(1), "item 2");
  EXPECT_TRUE(highlighted(1));
  EXPECT_EQ(f.row(2, 1, 28), "╔════════════T═════════════╗");
}

TEST_F(MenuTest, TheLoopRunsItemsAndHotKeysUntilEscape) {
  make(3, 5);
  using namespace testing::keys;
  // Down and Enter run item 2, F4 and F5 go to the externals, F6 to the calculator, and F7, F1 and
  // 'x' fall through to the last handler.
  f.terminal.pressKeys({kDown, kEnter, kF4, kF5, kF6, kF7, kF1, {0, 'x'}, kEscape});
  std::vector<int> ran;
  std::vector<int> others;
  runMenuLoop(
      f.screen, menu, MenuKeys{}, [&](int item) { ran.push_back(item); },
      [&](const KeyPress& key) { others.push_back(key.scanCode * 1000 + key.character); });
  EXPECT_EQ(ran, std::vector<int>{2});
  EXPECT_EQ(f.hotKeys.externals, (std::vector<int>{62, 63}));
  EXPECT_EQ(f.hotKeys.calculators, 1);
  // F7 has scan code 65 and character 0, giving 65000; 'x' was queued with scan code 0, so its
  // character stands alone.
  EXPECT_EQ(others, (std::vector<int>{65000, 59000, 'x'}));
  EXPECT_TRUE(highlighted(2));

  f.terminal.pressKeys({kF6, kAltQ});
  MenuKeys panel;
  // With this set, F6 opens the panel instead of the calculator; Alt-Q then leaves the loop by
  // exception, so no Escape is queued.
  panel.calculatorPanel = true;
  EXPECT_THROW(runMenuLoop(f.screen, menu, panel, [](int) {}), ProgramExit);
  EXPECT_EQ(f.hotKeys.panels, 1);
}

}  // namespace
}  // namespace ondrava::ui
