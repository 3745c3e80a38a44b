/*
 * Draws frames, lists, messages and single texts on a test screen, then reads characters and
 * colours back by screen row and column. Windows are given by their first row, first column, last
 * row and last column, all inclusive, and a frame lies one cell outside them. Several tests also
 * check what a call leaves behind, such as the console's window, its colours and the bells rung,
 * because later output depends on it.
 */
#include "ui/drawing.hpp"

#include <gtest/gtest.h>

#include "console/colours.hpp"
#include "tests/support/screen_fixture.hpp"
#include "text/cp866.hpp"

namespace ondrava::ui {
namespace {

using testing::ScreenFixture;

TEST(DrawFrame, DrawsTheDoubleLineInTheWindowsColours) {
  ScreenFixture f;
  Window w;
  // Rows 3 to 5 and columns 30 to 35 put the frame on rows 2 and 6 and on columns 29 and 36.
  defineWindow(w, 3, 30, 5, 35, 1, 15, 1, 1, 1, 1, kProgramPage);
  drawFrame(f.screen, w, "");
  EXPECT_EQ(f.row(2, 29, 36), "╔══════╗");
  EXPECT_EQ(f.row(3, 29, 36), "║      ║");
  EXPECT_EQ(f.row(6, 29, 36), "╚══════╝");
  EXPECT_EQ(f.attribute(2, 29), console::makeAttribute(1, 15));
  EXPECT_EQ(f.attribute(4, 36), console::makeAttribute(1, 15));
  // The frame lies outside the window it belongs to, so drawing it must not leave the console
  // confined to that window.
  EXPECT_EQ(f.console.window(), console::Bounds{});
}

TEST(DrawFrame, CentresTheTitleTruncatingTowardZero) {
  // Window columns 30..35: width 6.
  struct Case {
    std::string title;
    int expectedColumn;
  };
  // The columns follow 30 + (5 - length) / 2 in integer division, where 5 is 35 - 30. Six
  // characters give -1 / 2 = 0 and start at 30, where rounding down would give 29; ten give -5 / 2
  // = -2 and start at 28. Trailing blanks do not count towards the length.
  const Case cases[] = {
      {"ab", 31},      {"abc", 31},      {"abcdef", 30},     {"abcde", 30},
      {"abcdefg", 29}, {"abcdefgh", 29}, {"abcdefghij", 28}, {"abcdef   ", 30},
  };
  for (const auto& c : cases) {
    ScreenFixture f;
    Window w;
    defineWindow(w, 3, 30, 5, 35, 1, 15, 1, 1, 1, 1, kProgramPage);
    drawFrame(f.screen, w, c.title);
    const std::string trimmed = c.title.substr(0, c.title.find_last_not_of(' ') + 1);
    EXPECT_EQ(f.row(2, c.expectedColumn, c.expectedColumn + static_cast<int>(trimmed.size()) - 1), trimmed)
        << "title '" << c.title << "'\n"
        << f.dump();
  }
  ScreenFixture blank;
  Window w;
  defineWindow(w, 3, 30, 5, 35, 1, 15, 1, 1, 1, 1, kProgramPage);
  // A title of blanks trims to nothing and must leave the top line unbroken.
  drawFrame(blank.screen, w, "    ");
  EXPECT_EQ(blank.row(2, 29, 36), "╔══════╗");
}

TEST(ShowList, WritesOnlyAsManyItemsAsThereAreRows) {
  ScreenFixture f;
  Window w;
  defineWindow(w, 3, 2, 4, 27, 1, 15, 1, 1, 1, 1, kProgramPage);
  const MenuItem items[] = {MenuItem("one"), MenuItem("two"), MenuItem("three")};
  // Rows 3 and 4 take two items; the third is dropped rather than written below the window.
  showList(f.screen, w, items, 3);
  EXPECT_EQ(f.row(3), " one");
  EXPECT_EQ(f.row(4), " two");
  EXPECT_EQ(f.row(5), "");
  EXPECT_EQ(f.attribute(3, 26), console::makeAttribute(1, 15));  // trailing blanks written too
  showList(f.screen, w, items, 0);
  EXPECT_EQ(f.row(3), " one");
}

class ShowMessagesTest : public ::testing::Test {
 protected:
  ShowMessagesTest() {
    defineWindow(window, 3, 30, 6, 79, 1, 15, 1, 1, 1, 1, kProgramPage);
    clearWindow(f.screen, window);
  }
  std::string windowRow(int r) { return f.row(r, 30, 79); }

  ScreenFixture f;
  Window window;
};

TEST_F(ShowMessagesTest, ScrollsTheLinesInUnderASeparatorAndBlanksThem) {
  f.screen.messageLines.set(1, "first");
  f.screen.messageLines.set(2, "");
  f.screen.messageLines.set(3, "third");
  // The separator and three lines fill the four rows exactly. The empty second line still takes a
  // row.
  showMessages(f.screen, window, 3, true, true);
  EXPECT_EQ(windowRow(3), "═════");
  EXPECT_EQ(windowRow(4), "first");
  EXPECT_EQ(windowRow(5), "");
  EXPECT_EQ(windowRow(6), "third");
  EXPECT_EQ(f.terminal.bells(), 1);
  // Lines are blanked once shown, so old text cannot turn up in a later message.
  EXPECT_EQ(f.screen.messageLines.line(1).full(), std::string(78, ' '));
  EXPECT_EQ(f.screen.messageLines.line(3).full(), std::string(78, ' '));
}

TEST_F(ShowMessagesTest, WithoutLinesOnlyTheSeparatorOrNothing) {
  f.screen.messageLines.set(1, "old");
  showMessages(f.screen, window, 1, false, false);
  showMessages(f.screen, window, 0, false, true);
  // "old" first stood on row 6; the separator came in below and pushed it up by one.
  EXPECT_EQ(windowRow(5), "old");
  EXPECT_EQ(windowRow(6), "═════");
  showMessages(f.screen, window, 0, false, false);
  EXPECT_EQ(windowRow(6), "═════");
  EXPECT_EQ(f.terminal.bells(), 0);
  EXPECT_EQ(f.console.window(), (console::Bounds{3, 30, 6, 79}));
}

TEST(WriteAt, WritesUpToTheLastNonBlankAndKeepsTheCurrentColours) {
  ScreenFixture f;
  Window w;
  defineWindow(w, 3, 2, 20, 27, 1, 15, 1, 1, 1, 1, kProgramPage);
  clearWindow(f.screen, w);
  // Row 2, column 1 count from the current window, which clearWindow has set, so the text starts
  // at screen row 4, column 2. Its nine letters end at column 10, and column 11 keeps the window's
  // colours.
  writeAt(f.screen, 2, 1, 15, 1, MenuItem::fromUtf8("Плотность"));
  EXPECT_EQ(f.row(4), " Плотность");
  EXPECT_EQ(f.attribute(4, 2), console::makeAttribute(15, 1));
  EXPECT_EQ(f.attribute(4, 10), console::makeAttribute(15, 1));
  EXPECT_EQ(f.attribute(4, 11), console::makeAttribute(1, 15));
  EXPECT_EQ(f.console.background(), 1);
  EXPECT_EQ(f.console.textColour(), 15);
}

}  // namespace
}  // namespace ondrava::ui
