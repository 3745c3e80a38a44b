/*
 * Pins the calculator's displayed text character by character, as code page 866 bytes. The number
 * tests fill in a CalculatorState directly and compare the formatted register and memory lines.
 * The keypad tests compare the drawn rows and then the lookup from a position to its key, so that
 * drawing and lookup stay in step.
 */
#include "calculator/calculator_display.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace ondrava::calculator {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(CalculatorDisplay, RegistersInTwentyTwoColumnsWithFifteenDigits) {
  // With the mantissa kept below 1 this X is 0.7257...e307. A three-digit exponent takes the
  // column of the letter E, so the width stays the same.
  CalculatorState state{.x = 7.257415615307999e306, .y = -2.5, .mode = AngleMode::radians};
  EXPECT_EQ(displayLines(state), (std::array<std::string, 3>{"                      RAD", "Y=> -2.50000000000000    ",
                                                             "X=> 0.725741561530800+307"}));
  state = CalculatorState{.x = -1.0 / 3, .y = 0};
  EXPECT_EQ(displayLines(state), (std::array<std::string, 3>{"                      DEG", "Y=> 0.000000000000000E+00",
                                                             "X=>-0.333333333333333    "}));
  state.x = kInfinity;
  EXPECT_EQ(displayLines(state)[2], "X=>**********************");
}

TEST(CalculatorDisplay, MemoryLineInTwentyOneColumnsWithFourteenDigits) {
  CalculatorState state;
  EXPECT_EQ(memoryLine(state), "M 1= 0.00000000000000E+00");
  state.cell = 50;
  // The selected cell counts from 1 and the array from 0, so cell 50 is cells[49].
  state.cells[49] = -2.5;
  EXPECT_EQ(memoryLine(state), "M50= -2.5000000000000    ");
  state.cells[49] = -1e-300;
  EXPECT_EQ(memoryLine(state), "M50=-0.10000000000000-299");
  state.cells[49] = -kInfinity;
  EXPECT_EQ(memoryLine(state), "M50=*********************");
}

TEST(CalculatorDisplay, KeypadInCodePage866) {
  // The literals are split after an escape wherever a hex digit follows, because a hex escape
  // takes in every hex digit behind it: \xDD10 would be one character.
  const std::array<std::string, kKeypadRows> expected = {
      "  C  \xDD CX \xDD CMn\xDD RAD\xDD DEG",
      "  \xCD\x10Y\xDDX><Y\xDD +  \xDD -  \xDD /  ",
      "  *  \xDD \xFB  \xDD X\xFD \xDD X^Y\xDD e^X",
      "  X! \xDD 1/X\xDD Sin\xDD Cos\xDD Tg ",
      "  Ln \xDD Lg \xDD Asn\xDD Acs\xDD Atg",
      "  Sh \xDD Ch \xDD Th \xDDMemN\xDDx\xCD\x10M",
      " x\x11\xCDM\xDD M+ \xDD M- \xDD M* \xDD M/ ",
      " Erfx\xDD"
      "10^X\xDD \x14  \xDD 2\x14 \xDD e  ",
      " R\xCD\x10"
      "D\xDD"
      "D\xCD\x10R\xDD    \xDD    \xDD    ",
  };
  for (int r = 0; r < kKeypadRows; ++r) EXPECT_EQ(keypadRows()[r].full(), expected[r]) << "row " << r + 1;
}

TEST(CalculatorDisplay, KeysAreNumberedRowAfterRow) {
  EXPECT_EQ(keyAt({1, 1}), FunctionKey::clear);
  EXPECT_EQ(keyAt({2, 5}), FunctionKey::divide);
  EXPECT_EQ(keyAt({3, 1}), FunctionKey::multiply);
  EXPECT_EQ(keyAt({6, 4}), FunctionKey::selectCell);
  EXPECT_EQ(keyAt({7, 1}), FunctionKey::recall);
  EXPECT_EQ(keyAt({9, 2}), FunctionKey::degMinToRadians);
  // With five keys to a row, this is number (9 - 1) * 5 + 5 = 45.
  EXPECT_EQ(keyAt({9, 5}), FunctionKey::blank45);
}

}  // namespace
}  // namespace ondrava::calculator
