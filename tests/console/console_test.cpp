/*
 * Checks the text console by calling it and then reading back the cells it left in video memory,
 * which rowText turns into strings. Each test builds its own Console, so nothing carries over from
 * one to the next. Two coordinate systems meet here: the cursor and writeCell count from 1 inside
 * the window, while setWindow, rowText and memory() use rows and columns of the whole page. The
 * last test covers the attribute bytes stored beside the characters.
 */
#include "console/console.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console/colours.hpp"

namespace ondrava::console {
namespace {

// Both column limits are inclusive and count from 1, so columns 10 to 14 give five characters.
std::string rowText(const Console& console, int page, int row, int from = 1, int to = 80) {
  std::string text;
  for (int c = from; c <= to; ++c) text += static_cast<char>(console.memory().character(page, row, c));
  return text;
}

TEST(Console, WritingWrapsAtTheRightEdgeAndScrollsAtTheBottom) {
  Console console;
  console.setWindow(3, 10, 4, 14);  // 2 rows of 5 columns
  console.write("abcdefgh");
  EXPECT_EQ(rowText(console, 0, 3, 10, 14), "abcde");
  EXPECT_EQ(rowText(console, 0, 4, 10, 14), "fgh  ");
  EXPECT_EQ(console.cursorRow(), 2);
  EXPECT_EQ(console.cursorColumn(), 4);
  console.write("ij");  // fills the bottom-right cell: the window scrolls at once
  EXPECT_EQ(rowText(console, 0, 3, 10, 14), "fghij");
  EXPECT_EQ(rowText(console, 0, 4, 10, 14), "     ");
  EXPECT_EQ(console.cursorRow(), 2);
  EXPECT_EQ(console.cursorColumn(), 1);
  EXPECT_EQ(rowText(console, 0, 3, 9, 9), " ");  // nothing outside the window
  EXPECT_EQ(rowText(console, 0, 2, 10, 14), "     ");
}

TEST(Console, ACellWriteNeitherMovesTheCursorNorScrolls) {
  Console console;
  console.setWindow(5, 6, 5, 27);
  console.setBackground(10);
  console.writeCell(1, 22, 'x');
  console.writeCell(1, 99, 'y');  // clipped to the last column
  // The window is 22 columns wide, so column 22 is page column 27. The write to column 99 lands
  // there too and replaces the 'x', leaving 21 blanks and a 'y'.
  EXPECT_EQ(rowText(console, 0, 5, 6, 27), std::string(21, ' ') + "y");
  EXPECT_EQ(console.memory().attribute(0, 5, 27), makeAttribute(10, 7));
  EXPECT_EQ(console.cursorColumn(), 1);
}

TEST(Console, PositionsOutsideTheWindowMoveToItsNearestCell) {
  Console console;
  console.setWindow(5, 20, 10, 30);
  struct Case {
    int row, column, expectedRow, expectedColumn;
  };
  // The window has 6 rows and 11 columns. Each coordinate is limited on its own: {3, 99} keeps row
  // 3 and gets column 11.
  const Case cases[] = {{0, 0, 1, 1}, {-5, 4, 1, 4}, {3, 99, 3, 11}, {7, 11, 6, 11}, {2, 3, 2, 3}};
  for (const auto& c : cases) {
    console.setCursor(c.row, c.column);
    EXPECT_EQ(console.cursorRow(), c.expectedRow) << c.row << "," << c.column;
    EXPECT_EQ(console.cursorColumn(), c.expectedColumn) << c.row << "," << c.column;
  }
}

TEST(Console, ScrollingMovesTheContentsAndBlanksInTheCurrentBackground) {
  Console console;
  console.setWindow(1, 1, 4, 3);
  console.write("aaabbbcccddd");  // the last cell scrolls: rows b, c, d, blank
  console.setBackground(1);
  // A negative count moves the contents down: b, c, d, blank becomes blank, blank, b, c, and the
  // two lowest rows are lost. Only the rows that come in take background 1; moved cells keep their
  // attributes.
  console.scroll(-2);
  EXPECT_EQ(rowText(console, 0, 1, 1, 3), "   ");
  EXPECT_EQ(rowText(console, 0, 2, 1, 3), "   ");
  EXPECT_EQ(rowText(console, 0, 3, 1, 3), "bbb");
  EXPECT_EQ(rowText(console, 0, 4, 1, 3), "ccc");
  EXPECT_EQ(console.memory().attribute(0, 1, 1), makeAttribute(1, 7));
  EXPECT_EQ(console.memory().attribute(0, 3, 1), makeAttribute(0, 7));
  console.scroll(1);
  EXPECT_EQ(rowText(console, 0, 1, 1, 3), "   ");
  EXPECT_EQ(rowText(console, 0, 2, 1, 3), "bbb");
  // A count beyond the window's 4 rows blanks all of it.
  console.scroll(9);
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(rowText(console, 0, r, 1, 3), "   ");
  EXPECT_EQ(rowText(console, 0, 1, 4, 4), " ");
}

TEST(Console, PagesAreKeptApart) {
  Console console;
  console.setActivePage(4);
  console.setBackground(1);
  console.clearScreen();
  console.write("page four");
  console.setActivePage(3);
  console.setCursor(1, 1);
  console.write("three");
  EXPECT_EQ(rowText(console, 4, 1, 1, 9), "page four");
  EXPECT_EQ(rowText(console, 3, 1, 1, 5), "three");
  EXPECT_EQ(rowText(console, 0, 1, 1, 9), "         ");
  EXPECT_EQ(console.memory().attribute(0, 1, 1), VideoMemory::kBlankAttribute);
  EXPECT_EQ(console.setActivePage(8), 3);  // refused
  EXPECT_EQ(console.activePage(), 3);
}

TEST(Console, InvalidArgumentsLeaveTheConsoleAsItWas) {
  Console console;
  EXPECT_EQ(console.setTextColour(23), 7);
  // Setters return the value in force before the call, so the refused 32 gives back the 23 that
  // stays.
  EXPECT_EQ(console.setTextColour(32), 23);
  EXPECT_EQ(console.textColour(), 23);
  console.setBackground(16);
  EXPECT_EQ(console.background(), 0);
  console.setCursorShape(0x1234);
  EXPECT_EQ(console.cursorShape(), kUnderlineCursor);
  console.setWindow(0, 1, 5, 5);
  console.setWindow(5, 5, 4, 5);
  EXPECT_EQ(console.window(), Bounds{});
}

TEST(Colours, AttributeBytesAndHowTheyAreDrawn) {
  EXPECT_EQ(makeAttribute(1, 15), 0x1F);
  EXPECT_EQ(makeAttribute(0, 23), 0x87);
  EXPECT_EQ(makeAttribute(15, 1), 0xF1);
  // The high half of 0x87 is 8, yet it is read as blinking on background 0, while 10 and 15 in the
  // same place stay light backgrounds.
  const auto blink = decodeAttribute(0x87);
  EXPECT_TRUE(blink.blinking);
  EXPECT_EQ(blink.background, 0);
  EXPECT_EQ(blink.foreground, 7);
  for (const int light : {10, 15}) {
    const auto colours = decodeAttribute(makeAttribute(light, 3));
    EXPECT_FALSE(colours.blinking);
    EXPECT_EQ(colours.background, light);
  }
}

}  // namespace
}  // namespace ondrava::console
