/*
 * Checks the settings screen by calling showSettings directly on a fixture's screen with queued
 * keys. When the keys run out the call ends in ScriptExhausted and leaves its picture for reading;
 * Esc makes it return and Alt+Q ends it with ProgramExit. The fixture's hot-key counters show
 * which outside actions were asked for.
 */
#include "app/settings_screen.hpp"

#include <gtest/gtest.h>

#include "console/colours.hpp"
#include "tests/support/screen_fixture.hpp"

namespace ondrava::app {
namespace {

using namespace testing::keys;
using console::makeAttribute;
using testing::ScreenFixture;

// For tests that look at the open window. A return without the exception would mean that some key
// closed it, and the expectation fails.
void openUntilTheScriptEnds(ScreenFixture& f) { EXPECT_THROW(showSettings(f.screen), testing::ScriptExhausted); }

TEST(SettingsScreen, ShowsTheSevenRowsWithTheFirstValueHighlighted) {
  ScreenFixture f;
  openUntilTheScriptEnds(f);
  EXPECT_EQ(f.row(4, 14, 67), "╔═════════════════════Настройка══════════════════════╗");
  const char* rows[] = {
      " Адиабат. градиент      : Brayden",      " Коэфф.расширения стекла: 6300",
      " Макс. кол-во горизонтов: 500",          " Редактор текста        : Qedit.exe",
      " Скорость звука         : Chen-Millero", " Уплотнение при смешении: 2 ВМ, %",
      " Формат ввода станции   : ЗЕТ",
  };
  for (int i = 0; i < 7; ++i) EXPECT_EQ(f.row(5 + i, 15, 66), rows[i]);
  EXPECT_EQ(f.row(12, 15, 66), "");
  // The colon stands in column 39. The highlight covers the blank in 40 and the seven letters of
  // Brayden in 41 to 47.
  EXPECT_EQ(f.attribute(5, 39), makeAttribute(3, 15));
  EXPECT_EQ(f.attribute(5, 40), makeAttribute(15, 3));  // the leading blank
  EXPECT_EQ(f.attribute(5, 47), makeAttribute(15, 3));  // "n" of Brayden
  EXPECT_EQ(f.attribute(5, 48), makeAttribute(3, 15));
}

TEST(SettingsScreen, TheHighlightMovesOverTheValuesAndStopsAtTheEnds) {
  ScreenFixture f;
  f.terminal.pressKey(kUp);
  // The bell at the end of the list comes with a keyboard flush; without the pause it would also
  // take the Downs queued next.
  f.terminal.pause(10);
  // Six Downs reach the last row, row 11, and the seventh rings the second bell.
  for (int i = 0; i < 7; ++i) f.terminal.pressKey(kDown);
  f.terminal.pause(10);
  f.terminal.pressKeys({kEnter, {0, 'x'}, kF1, kF7});
  openUntilTheScriptEnds(f);
  EXPECT_EQ(f.terminal.bells(), 2);
  EXPECT_EQ(f.attribute(11, 40), makeAttribute(15, 3));
  EXPECT_EQ(f.attribute(11, 43), makeAttribute(15, 3));  // " ЗЕТ"
  EXPECT_EQ(f.attribute(11, 44), makeAttribute(3, 15));
  EXPECT_EQ(f.attribute(5, 40), makeAttribute(3, 15));
}

TEST(SettingsScreen, HotKeysAndEscapeBringBackTheScreenUnderIt) {
  ScreenFixture f;
  f.console.setWindow(1, 1, 25, 80);
  // Writes a different letter for every row, 'b' to 'z', so a restore shifted by a row would be
  // seen.
  for (int r = 1; r <= 25; ++r) f.console.write(std::string(80, static_cast<char>('a' + r)));
  const auto before = f.console.memory().bytes();
  f.terminal.pressKeys({kDown, kF4, kF5, kF6, kEscape});
  showSettings(f.screen);
  EXPECT_EQ(f.console.memory().bytes(), before);
  EXPECT_EQ(f.hotKeys.externals, (std::vector<int>{62, 63}));
  EXPECT_EQ(f.hotKeys.panels, 1);
  EXPECT_EQ(f.hotKeys.calculators, 0);
  f.terminal.pressKey(kAltQ);
  EXPECT_THROW(showSettings(f.screen), ui::ProgramExit);
}

}  // namespace
}  // namespace ondrava::app
