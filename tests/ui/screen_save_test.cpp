/*
 * Checks that saving and restoring a screen rectangle or the video state is lossless. The
 * rectangle tests fill all video memory with a pattern, save, overwrite, restore and compare every
 * byte, which also exposes writes outside the rectangle. The video state test changes each setting
 * between save and restore.
 */
#include "ui/screen_save.hpp"

#include <gtest/gtest.h>

#include "tests/support/screen_fixture.hpp"
#include "ui/drawing.hpp"

namespace ondrava::ui {
namespace {

using testing::ScreenFixture;

// Every cell of every page gets a different byte pattern.
void scribble(console::Console& console) {
  auto& memory = console.memory();
  for (int p = 0; p < console::VideoMemory::kPages; ++p) {
    for (int r = 1; r <= 25; ++r) {
      for (int c = 1; c <= 80; ++c) {
        // Row, column and page all shift the value, so a copy displaced by one of them shows. Sums
        // above 255 wrap: the attribute at page 0, row 25, column 80 is 265, stored as 9.
        memory.character(p, r, c) = static_cast<std::uint8_t>(r * 7 + c + p);
        memory.attribute(p, r, c) = static_cast<std::uint8_t>(r + c * 3 + p);
      }
    }
  }
}

TEST(ScreenSave, ARestoredWindowLeavesEveryByteAsBefore) {
  ScreenFixture f;
  scribble(f.console);
  const auto before = f.console.memory().bytes();
  const auto& window = f.screen.layout.helpWindow;
  const CellBuffer under = saveScreenRect(f.screen, window);
  // The saved area includes the frame, one cell on each side, at two bytes per cell: 19 * 56 * 2 =
  // 2128.
  EXPECT_EQ(under.size(), static_cast<std::size_t>((17 + 2) * (54 + 2) * 2));
  drawFrame(f.screen, window, "Title");
  clearWindow(f.screen, window);
  // Without a visible change here, the final comparison would pass even if restoring did nothing.
  EXPECT_NE(f.console.memory().bytes(), before);
  restoreScreenRect(f.screen, window, under);
  EXPECT_EQ(f.console.memory().bytes(), before);
}

TEST(ScreenSave, TheWholeScreenAndWindowsAtTheEdgeStayInsideThePage) {
  ScreenFixture f;
  scribble(f.console);
  const auto before = f.console.memory().bytes();
  Window fullScreen;
  // With its frame this window covers exactly rows 1 to 25 and columns 1 to 80, hence 25 * 80 * 2
  // = 4000 bytes.
  defineWindow(fullScreen, 2, 2, 24, 79, 0, 7, 1, 1, 1, 1, kProgramPage);
  const CellBuffer all = saveScreenRect(f.screen, fullScreen);
  EXPECT_EQ(all.size(), 4000u);
  f.console.clearScreen();
  restoreScreenRect(f.screen, fullScreen, all);
  EXPECT_EQ(f.console.memory().bytes(), before);

  Window corner;
  // Here the frame would fall on rows 0 and 26 and columns 0 and 81, outside the page.
  defineWindow(corner, 1, 1, 25, 80, 0, 7, 1, 1, 1, 1, kProgramPage);
  const CellBuffer edge = saveScreenRect(f.screen, corner);
  restoreScreenRect(f.screen, corner, edge);
  EXPECT_EQ(f.console.memory().bytes(), before);
}

TEST(VideoState, RestoringBringsBackPagesColoursWindowAndCursor) {
  ScreenFixture f;
  auto& console = f.console;
  console.setActivePage(0);
  console.setVisualPage(0);
  console.setWindow(5, 10, 20, 60);
  console.setBackground(1);
  console.setTextColour(14);
  console.setCursorShape(console::kBlockCursor);
  console.setCursor(3, 4);
  const Window state = saveVideoState(f.screen);

  console.setActivePage(4);
  console.setVisualPage(4);
  console.setWindow(1, 1, 25, 80);
  console.setBackground(0);
  console.setTextColour(7);
  console.setCursorShape(console::kNoCursor);
  console.setCursor(20, 20);
  restoreVideoState(f.screen, state);

  // Equality of two saved states cannot reveal a setting that saving leaves out, so the console is
  // also asked directly below.
  EXPECT_EQ(saveVideoState(f.screen), state);
  EXPECT_EQ(console.window(), (console::Bounds{5, 10, 20, 60}));
  EXPECT_EQ(console.cursorRow(), 3);
  EXPECT_EQ(console.cursorColumn(), 4);
  EXPECT_EQ(console.visualPage(), 0);
}

}  // namespace
}  // namespace ondrava::ui
