/*
 * Checks the lookup of help texts by topic and the viewer that shows and scrolls them. Keys are
 * queued before the viewer starts, and it reads them until Esc. If the queue runs out first,
 * ScriptExhausted leaves the viewer with its window still on the screen, which is how the tests
 * see it open. Topics are passed in code page 866, while screen rows are compared as UTF-8.
 */
#include "ui/help_viewer.hpp"

#include <gtest/gtest.h>

#include "tests/support/screen_fixture.hpp"
#include "text/cp866.hpp"
#include "ui/drawing.hpp"

namespace ondrava::ui {
namespace {

using namespace testing::keys;
using testing::ScreenFixture;

std::string topic(std::string_view utf8) { return text::toCp866(utf8); }

// In UTF-8 this character takes three bytes, so the line is built by appending strings and not by
// repeating a char.
std::string doubleLines(int n) {
  std::string line;
  for (int i = 0; i < n; ++i) line += "═";
  return line;
}

TEST(HelpText, TopicsMatchWithoutTrailingBlanks) {
  struct Case {
    std::string_view name;
    std::size_t lines;
  };
  const Case cases[] = {{"Информация", 6},
                        {"Обработка станций (I)", 12},
                        {"Обработка станций (II)", 16},
                        {"ЗВЦ (морские воды)", 25},
                        {"Гармонический анализ", 19},
                        {"Линейная регрессия", 7},
                        {"Статистика", 11},
                        {"Плотность", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(helpText(topic(c.name)).size(), c.lines) << c.name;
    // full() pads the name with blanks to the item's width, and the lookup must find the topic all
    // the same.
    EXPECT_EQ(helpText(MenuItem(topic(c.name)).full()).size(), c.lines) << c.name;
  }
  EXPECT_EQ(text::cp866ToUtf8(helpText(topic("ЗВЦ (морские воды)"))[22].trimmed()),
            " Отриательное значение глубины конвекции означает,");
  for (const auto& line : helpText(topic("Информация"))) EXPECT_LE(line.length(), 53u);
}

TEST(ShowHelp, ATopicWithoutTextShowsNothingAndReadsNoKey) {
  ScreenFixture f;
  f.terminal.pressKey(kEscape);
  showHelp(f.screen, f.screen.layout.helpWindow, topic("Плотность"));
  // The Esc still waiting shows that the viewer returned before reading a key; otherwise it would
  // swallow one meant for the caller.
  EXPECT_TRUE(f.terminal.pendingKeys());
  EXPECT_EQ(f.terminal.presents(), 0);
}

TEST(ShowHelp, AShortTextShowsAllLinesAndIgnoresTheArrows) {
  ScreenFixture f;
  f.terminal.pressKeys({kDown, kUp, {0, 'x'}});
  // The script runs out while the viewer waits: look at it open.
  EXPECT_THROW(showHelp(f.screen, f.screen.layout.helpWindow, MenuItem(topic("Статистика")).full()),
               testing::ScriptExhausted);
  // The title is centred as in any frame: the window spans columns 16 to 69, and (53 - 10) / 2 =
  // 21 cells stand to its left, which leaves 23 on the right.
  EXPECT_EQ(f.row(4, 15, 70), "╔" + doubleLines(21) + "Статистика" + doubleLines(23) + "╗");
  EXPECT_EQ(f.row(5, 16, 69), " Программа вычисляет среднее значение М, несмещен-");
  EXPECT_EQ(f.row(15, 16, 69), " P(x) можно считать нормальным.");
  EXPECT_EQ(f.row(21, 16, 69), "Выход - Esc.");
}

TEST(ShowHelp, ALongTextScrollsBetweenItsFirstAndLastLine) {
  ScreenFixture f;
  // Rows 5 to 20 show 16 of the 25 lines, so the view can move 25 - 16 = 9 lines. The other three
  // presses change nothing.
  for (int i = 0; i < 12; ++i) f.terminal.pressKey(kDown);  // only 9 can move
  EXPECT_THROW(showHelp(f.screen, f.screen.layout.helpWindow, topic("ЗВЦ (морские воды)")), testing::ScriptExhausted);
  EXPECT_EQ(f.row(4, 33, 50), "ЗВЦ (морские воды)");
  EXPECT_EQ(f.row(5, 16, 69), "   зонта при условии, что тем-ра перемеш. слоев");
  EXPECT_EQ(f.row(20, 16, 69), " станции.");
  // The arrows are offered here because the text is longer than the window; the short text above
  // names just Esc.
  EXPECT_EQ(f.row(21, 16, 69), "(↑↓), выход - Esc.");

  ScreenFixture g;
  for (int i = 0; i < 3; ++i) g.terminal.pressKey(kDown);
  // Five Ups after three Downs run two past the top, and the first line must stay on row 5.
  for (int i = 0; i < 5; ++i) g.terminal.pressKey(kUp);
  EXPECT_THROW(showHelp(g.screen, g.screen.layout.helpWindow, topic("ЗВЦ (морские воды)")), testing::ScriptExhausted);
  EXPECT_EQ(g.row(5, 16, 69), " N  Cодержание");
  EXPECT_EQ(g.row(20, 16, 69), "   осолонение слоя конвекции на величину в ст. 6, [м]");
}

TEST(ShowHelp, EscapeBringsBackTheScreenUnderIt) {
  ScreenFixture f;
  f.console.setWindow(1, 1, 25, 80);
  // Each row gets its own letter, from B to Z, so a row restored in the wrong place would show.
  for (int r = 1; r <= 25; ++r) f.console.write(std::string(80, static_cast<char>('A' + r)));
  const auto before = f.console.memory().bytes();
  for (int i = 0; i < 4; ++i) f.terminal.pressKey(kDown);
  f.terminal.pressKey(kEscape);
  showHelp(f.screen, f.screen.layout.helpWindow, topic("ЗВЦ (морские воды)"));
  EXPECT_EQ(f.console.memory().bytes(), before);
}

}  // namespace
}  // namespace ondrava::ui
