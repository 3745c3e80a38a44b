/*
 * Drives the whole calculator with scripted key presses and reads the outcome back from the
 * screen's characters and attributes. Tests queue keys and digits on the terminal, then run() adds
 * its own keys behind them and starts the calculator, which works through the script until Esc or
 * until no keys are left. The calculator object outlives a run, so a second run() in one test
 * checks what carries over.
 */
#include <gtest/gtest.h>

#include "calculator/calculator.hpp"
#include "console/colours.hpp"
#include "tests/support/screen_fixture.hpp"
#include "text/cp866.hpp"

namespace ondrava::calculator {
namespace {

using namespace testing::keys;
using console::makeAttribute;

// GoogleTest builds a new fixture for every test, so nothing carries over from one test to
// another.
class CalculatorScreenTest : public ::testing::Test {
 protected:
  // Runs the calculator on the keys; true when Esc ended it, false when the
  // script ran out.
  bool run(std::initializer_list<console::KeyPress> keys) {
    f.terminal.pressKeys(keys);
    try {
      runCalculator(f.screen, calculator);
      return true;
    } catch (const testing::ScriptExhausted&) {
      return false;
    }
  }
  void type(std::string_view digits) { f.terminal.type(digits); }

  std::string display(int line) const { return f.row(2 + line, 2, 27); }
  std::string memory() const { return f.row(20, 2, 27); }
  // Whether the key at (row, column) of the keypad is drawn highlighted.
  bool highlighted(int row, int column) const {
    // Keys lie five columns apart, so key 2 covers columns 8 to 11 and the divider to its left is
    // column 7. That divider must have the two colours swapped.
    const int first = 2 + (column - 1) * kKeyWidth + 1;
    for (int c = first; c < first + kKeyWidth - 1; ++c) {
      if (f.attribute(7 + row, c) != makeAttribute(15, 4)) return false;
    }
    return f.attribute(7 + row, first - 1) == makeAttribute(4, 15);
  }

  testing::ScreenFixture f;
  Calculator calculator;
};

TEST_F(CalculatorScreenTest, OpensOverTheLeftColumn) {
  EXPECT_FALSE(run({}));
  EXPECT_EQ(f.row(2, 1, 28), "╔══════════════════════════╗");
  EXPECT_EQ(f.row(3, 1, 28), "║                      DEG ║");
  EXPECT_EQ(f.row(4, 1, 28), "║Y=> 0.000000000000000E+00 ║");
  EXPECT_EQ(f.row(5, 1, 28), "║X=> 0.000000000000000E+00 ║");
  EXPECT_EQ(f.row(7, 1, 28), "╔═════════Функции══════════╗");
  EXPECT_EQ(f.row(8, 1, 28), "║  C  ▌ CX ▌ CMn▌ RAD▌ DEG ║");
  EXPECT_EQ(f.row(10, 1, 28), "║  *  ▌ √  ▌ X² ▌ X^Y▌ e^X ║");
  EXPECT_EQ(f.row(15, 1, 28), "║ Erfx▌10^X▌ ¶  ▌ 2¶ ▌ e   ║");
  EXPECT_EQ(f.row(16, 1, 28), "║ R═►D▌D═►R▌    ▌    ▌     ║");
  EXPECT_EQ(f.row(17, 1, 28), "║                          ║");
  EXPECT_EQ(f.row(18, 1, 28), "╚══════════════════════════╝");
  EXPECT_EQ(f.row(19, 1, 28), "╔═════════Память═══════════╗");
  EXPECT_EQ(f.row(20, 1, 28), "║M 1= 0.00000000000000E+00 ║");
  EXPECT_EQ(f.attribute(3, 2), makeAttribute(10, 15));
  EXPECT_EQ(f.attribute(20, 2), makeAttribute(7, 0));
  EXPECT_TRUE(highlighted(1, 1));
  EXPECT_FALSE(highlighted(1, 2));
}

TEST_F(CalculatorScreenTest, TheCursorWrapsWithinTheKeypad) {
  // From key (1, 1) Left wraps to column 5 and Up to row 9. The second run starts there: Down
  // wraps to row 1, and two Rights pass column 1 to reach column 2.
  EXPECT_FALSE(run({kLeft, kUp}));
  EXPECT_TRUE(highlighted(9, 5));
  EXPECT_FALSE(highlighted(1, 1));
  EXPECT_FALSE(run({kDown, kRight, kRight}));
  EXPECT_TRUE(highlighted(1, 2));
  EXPECT_FALSE(highlighted(9, 5));
}

TEST_F(CalculatorScreenTest, ATypedNumberIsCombinedWithThePreviousResult) {
  // 7 under a blank key, then 2 and 3 under "+".
  f.terminal.pressKeys({kUp, kRight, kRight});
  type("7");
  f.terminal.pressKeys({kEnter, kDown, kDown});
  type("2");
  f.terminal.pressKey(kEnter);
  type("3");
  // By the next entry H holds the last result: 7 + 2 gives 9, then 9 + 3 gives 12 with the 9 left
  // in Y.
  EXPECT_TRUE(run({kEnter, kEscape}));
  EXPECT_EQ(display(2), "Y=>  9.00000000000000");
  EXPECT_EQ(display(3), "X=>  12.0000000000000");
  EXPECT_EQ(calculator.state.h, 12);
}

TEST_F(CalculatorScreenTest, EscapeDuringNumberEntryKeepsX) {
  // 7 under a blank key, then 12 under "+" and Esc, then Enter: H already
  // held 7, so "+" doubles it.
  f.terminal.pressKeys({kUp, kRight, kRight});
  type("7");
  f.terminal.pressKeys({kEnter, kDown, kDown});
  type("12");
  // The first Esc only drops the entry and puts X back to 7; the last one ends the calculator.
  EXPECT_TRUE(run({kEscape, kEnter, kEscape}));
  EXPECT_EQ(display(2), "Y=>  7.00000000000000");
  EXPECT_EQ(display(3), "X=>  14.0000000000000");
}

TEST_F(CalculatorScreenTest, MemoryModeAndHighlightLastFromOneCallToTheNext) {
  // From "C" to x═►M: 5 into cell 1; MemN 2; 8 into cell 2; then "RAD" and
  // back to x═►M.
  f.terminal.pressKeys({kDown, kDown, kDown, kDown, kDown, kLeft});
  type("5");
  f.terminal.pressKeys({kEnter, kLeft});
  type("2");
  f.terminal.pressKeys({kEnter, kRight});
  type("8");
  // Five Ups and a Left reach "RAD" at (1, 4); five Downs and a Right return to (6, 5), where the
  // next run must open.
  f.terminal.pressKeys({kEnter, kUp, kUp, kUp, kUp, kUp, kLeft, kEnter, kDown, kDown, kDown, kDown, kDown, kRight});
  EXPECT_TRUE(run({kEscape}));
  EXPECT_EQ(memory(), "M 2=  8.0000000000000");
  // The registers start at 0 and cell 1 is selected again.
  EXPECT_FALSE(run({}));
  EXPECT_EQ(display(1), "                      RAD");
  EXPECT_EQ(display(2), "Y=> 0.000000000000000E+00");
  EXPECT_EQ(display(3), "X=> 0.000000000000000E+00");
  EXPECT_EQ(memory(), "M 1=  5.0000000000000");
  EXPECT_TRUE(highlighted(6, 5));
  // x◄═M, one row down and round to the first column, brings the 5 back.
  EXPECT_TRUE(run({kDown, kRight, kEnter, kEscape}));
  EXPECT_EQ(display(3), "X=>  5.00000000000000");
}

TEST_F(CalculatorScreenTest, ARefusedKeyReportsInTheResultsWindowAndKeepsTheRegisters) {
  f.terminal.pressKeys({kDown, kDown, kDown, kRight});  // 1/X
  type("0");
  EXPECT_TRUE(run({kEnter, kEscape}));
  EXPECT_EQ(f.row(19, 30, 79), "═════");
  EXPECT_EQ(f.row(20, 30, 79), "Ошибка!!! X=0");
  EXPECT_EQ(f.terminal.bells(), 1);
  EXPECT_EQ(display(3), "X=> 0.000000000000000E+00");
}

TEST_F(CalculatorScreenTest, AFullEntryLeavesNothingBehindOnTheDisplay) {
  f.terminal.pressKeys({kUp, kRight, kRight});
  type("1234567890123456789012");
  EXPECT_TRUE(run({kEnter, kEscape}));
  // The 22 digits typed are as many as the number field has columns. Reading on to the frame in
  // column 28 would show a digit left over in column 27.
  EXPECT_EQ(f.row(5, 2, 28), "X=> 0.123456789012346E+22 ║");
}

TEST_F(CalculatorScreenTest, TheHotKeysOfTheProgram) {
  EXPECT_FALSE(run({kF4, kF5, kF1, kF6, kF7, {0, 'a'}}));
  EXPECT_EQ(f.hotKeys.externals, (std::vector<int>{62, 63}));
  EXPECT_EQ(f.hotKeys.calculators, 0);
  EXPECT_EQ(f.hotKeys.panels, 0);
  // run() catches only ScriptExhausted, so ProgramExit passes through it to this check.
  EXPECT_THROW(run({kAltQ}), ui::ProgramExit);
}

}  // namespace
}  // namespace ondrava::calculator
