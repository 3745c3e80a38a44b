/*
 * Checks how keys move through the group menu, the item menus and the forms behind them. A test
 * queues its keys, runs the menu until it returns or the script ends, and then reads the screen
 * rows, the highlight and the recorded hot keys. The frame's top is row 2, so entry n of a menu
 * stands on row n + 2.
 */
#include <gtest/gtest.h>

#include "console/colours.hpp"
#include "tests/oceanology/oceanology_fixture.hpp"

namespace ondrava::oceanology {
namespace {

// Samples one cell, the first column inside the frame, for the colours of the selected entry.
bool highlighted(const OceanologyFixture& f, int row) { return f.attribute(row, 2) == console::makeAttribute(15, 1); }

TEST(OceanologyMenu, ShowsTheGroupsAndStartsOnTheFirstOnEveryEntry) {
  OceanologyFixture f;
  f.terminal.pressKeys({kDown, kDown, kEscape});
  EXPECT_TRUE(f.run());
  EXPECT_TRUE(highlighted(f, 5));
  // The second entry gets no keys, so the screen shows where the highlight starts.
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.row(2, 1, 28), "╔═══════Океанология════════╗");
  EXPECT_EQ(f.row(3, 2, 27), "Геофизика");
  EXPECT_EQ(f.row(8, 2, 27), "Уравнение состояния");
  EXPECT_TRUE(highlighted(f, 3));
  EXPECT_FALSE(highlighted(f, 5));
}

TEST(OceanologyMenu, AGroupStartsOnItsFirstItemEveryTime) {
  OceanologyFixture f;
  // Escape returns to the group menu still on the second group, so the last Enter opens that group
  // again.
  f.terminal.pressKeys({kDown, kEnter, kDown, kDown, kEscape, kEnter});
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.row(3, 2, 27), "Баротр.радиус деформации");
  EXPECT_TRUE(highlighted(f, 3));
  EXPECT_FALSE(highlighted(f, 5));
}

TEST(OceanologyMenu, HelpOnlyForTheStationItems) {
  OceanologyFixture f;
  f.terminal.pressKeys({kF1, kF7});  // nothing in the group menu
  f.open(6, 5);
  f.terminal.pressKeys({kEscape, kF1});  // "Плотность": no help
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.row(4, 29, 70).find("╔"), std::string::npos);  // no help window

  OceanologyFixture g;
  g.terminal.pressKeys({kDown, kDown, kDown, kEnter});
  // Four steps down from the first item reach the fifth, "Обработка станций (I)".
  for (int i = 1; i < 5; ++i) g.terminal.pressKey(kDown);
  g.terminal.pressKey(kF1);
  EXPECT_FALSE(g.run());
  EXPECT_NE(g.row(4, 15, 70).find("Обработка станций (I)"), std::string::npos);
  EXPECT_EQ(g.row(5, 16, 69), " N   Содержание");
}

TEST(OceanologyMenu, TheCalculatorKeyRedrawsTheMenuWithItsHighlight) {
  OceanologyFixture f;
  f.terminal.pressKeys({kDown, kEnter, kDown, kF6, kF4, kF5});
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.hotKeys.calculators, 1);
  // F4 and F5 are recorded as 62 and 63, in the order pressed.
  EXPECT_EQ(f.hotKeys.externals, (std::vector<int>{62, 63}));
  EXPECT_TRUE(highlighted(f, 4));
}

TEST(OceanologyMenu, EscapeLeavesTheFormThenTheItemsThenTheGroups) {
  OceanologyFixture f;
  f.open(6, 5);
  // The half-typed line has no Enter, so nothing is computed and the results window stays empty.
  f.terminal.type("1 2");
  f.terminal.pressKeys({kEscape, kEscape, kEscape});
  EXPECT_TRUE(f.run());
  EXPECT_EQ(f.input(), "");
  EXPECT_EQ(f.results(1), std::vector<std::string>{""});
}

TEST(OceanologyMenu, AltQEndsTheProgramFromAnItemMenu) {
  OceanologyFixture f;
  f.terminal.pressKeys({kEnter, kAltQ});
  EXPECT_THROW(f.run(), ui::ProgramExit);
}

TEST(OceanologyMenu, AStationItemReturnsToTheItemMenu) {
  OceanologyFixture f;
  f.open(4, 5);
  f.terminal.pressKeys({kEscape, kDown});  // Esc at the first file prompt
  EXPECT_FALSE(f.run());
  // Item 5 stands on row 7; kDown moves on from there, which shows that the item menu kept its
  // place.
  EXPECT_TRUE(highlighted(f, 8));
}

}  // namespace
}  // namespace ondrava::oceanology
