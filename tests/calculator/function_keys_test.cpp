/*
 * Checks the effect of single keys on a CalculatorState, with no screen or keyboard involved. Two
 * tables give the starting values and the expected outcome; their loops build a fresh state for
 * each row, press one key through applied() and compare the reply, the registers and the memory
 * cells. A refused key has to answer with its message and leave the state as it was. Smaller tests
 * cover the error function's precision, the mode keys and the clear key.
 */
#include "calculator/function_keys.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "text/cp866.hpp"

namespace ondrava::calculator {
namespace {

using enum FunctionKey;
constexpr AngleMode DEG = AngleMode::degrees;
constexpr AngleMode RAD = AngleMode::radians;

// The message a key gave, as UTF-8.
std::string applied(CalculatorState& state, FunctionKey key) { return text::cp866ToUtf8(applyFunction(state, key)); }

// Relative to the expected value, absolute below 1.
void expectClose(double actual, double expected, double tolerance, const char* what) {
  // The floor of 1 keeps the margin usable when 0 is expected, where a purely relative one would
  // shrink to nothing. For an expected 100 the default tolerance of 1e-12 allows a difference of
  // 1e-10.
  EXPECT_NEAR(actual, expected, tolerance * std::max(1.0, std::fabs(expected))) << what;
}

struct RegisterCase {
  AngleMode mode;
  double x;
  double y;
  FunctionKey key;
  double expectedX;
  double expectedY;
  const char* message;  // "" when the key is applied
  // Rows may leave this out; the error function rows for 1 and -1 widen it to 5e-8, since their
  // expected values have only seven decimals.
  double tolerance = 1e-12;
};

// H holds 10 in every row, as after typing a number under a key when X was
// 10.
constexpr double kH = 10;

// Angles in "DEG" are written degrees.minutes: 30.30 is 30 + 30/60 = 30.5 degrees. In the other
// direction, 1 radian is 57.29578 degrees, and 0.29578 * 60 = 17.747 minutes, which gives
// 57.17747. The two conversion keys give the same size of answer in either mode. Factorial drops
// the fraction, so 3.9 gives 3! = 6, and negative X gives 1; 170! is the largest that fits a
// double. An X of 1e-310 is not zero, yet its reciprocal is beyond the range of a double, so it is
// refused as an overflow.
const RegisterCase kRegisterCases[] = {
    {DEG, 30, 0, sine, 0.5, 0, ""},
    {DEG, 30.30, 0, sine, 0.50753836296070409, 0, ""},  // 30°30′
    {RAD, 30, 0, sine, -0.98803162409286183, 0, ""},
    {DEG, 45, 0, tangent, 1, 0, ""},
    {DEG, 60, 0, cosine, 0.5, 0, ""},
    {DEG, 180, 0, degMinToRadians, 3.14159265359, 0, ""},
    {DEG, -30.30, 0, degMinToRadians, -0.53232542185830556, 0, ""},
    {DEG, 1, 0, radiansToDegMin, 57.177467707847130, 0, ""},  // 57°17.75′
    {RAD, -1, 0, radiansToDegMin, -57.177467707847130, 0, ""},
    {DEG, 170, 0, factorial, 7.257415615307999e306, 0, ""},
    {DEG, 171, 0, factorial, 171, 0, "Ошибка!!! Переполнение"},
    {DEG, 1e300, 0, factorial, 1e300, 0, "Ошибка!!! Переполнение"},
    {DEG, 3.9, 0, factorial, 6, 0, ""},
    {DEG, -5, 0, factorial, 1, 0, ""},
    {DEG, -1e300, 0, factorial, 1, 0, ""},
    {DEG, 704.9, 0, exponential, std::exp(704.9), 0, ""},
    {DEG, -705, 0, exponential, -705, 0, "Ошибка!!! │X│>705"},
    {DEG, -307, 0, powerOfTen, -307, 0, "Ошибка!!! │X│>307"},
    {DEG, 2, 0, powerOfTen, 100, 0, ""},
    {DEG, -1, 0, naturalLogarithm, -1, 0, "Ошибка!!! X=0"},
    {DEG, -1, 0, decimalLogarithm, -1, 0, "Ошибка!!! X<=0"},
    {DEG, 1000, 0, decimalLogarithm, 3, 0, ""},
    {DEG, 0, 0, squareRoot, 0, 0, ""},
    {DEG, -4, 0, squareRoot, -4, 0, "Ошибка!!! X<0"},
    {DEG, 1, 0, errorFunction, 0.8427007, 0, "", 5e-8},
    {DEG, -1, 0, errorFunction, -0.8427007, 0, "", 5e-8},
    {DEG, 0, 0, errorFunction, 0, 0, ""},
    {DEG, 0, 0, reciprocal, 0, 0, "Ошибка!!! X=0"},
    {DEG, 4, 0, reciprocal, 0.25, 0, ""},
    {DEG, 1e-310, 0, reciprocal, 1e-310, 0, "Ошибка!!! Переполнение"},
    // The arithmetic keys take H and leave it in Y.
    {DEG, 2, 5, add, 12, kH, ""},
    {DEG, 2, 5, subtract, 8, kH, ""},
    {DEG, 2, 5, multiply, 20, kH, ""},
    {DEG, 1e308, 5, multiply, 1e308, 5, "Ошибка!!! Переполнение"},
    // Division guards its divisor X, not Y.
    {DEG, 4, 0, divide, 2.5, kH, ""},
    {DEG, 0, 5, divide, 0, 5, "Ошибка!!! X=0"},
    {DEG, 1e-310, 5, divide, 1e-310, 5, "Ошибка!!! Переполнение"},
    {DEG, 1, 2, exchange, 2, 1, ""},
    {DEG, 3, 2, copyToY, 3, 3, ""},
    {DEG, 3, 2, clearX, 0, 2, ""},
    {DEG, 3, 0, square, 9, 0, ""},
    {DEG, 1e200, 0, square, 1e200, 0, "Ошибка!!! Переполнение"},
    // X^Y: overflow, and a negative X with a broken Y has no real value.
    {DEG, -2, 3, power, -8, 3, ""},
    {DEG, 4, 0.5, power, 2, 0.5, ""},
    {DEG, 10, 400, power, 10, 400, "Ошибка!!! Переполнение"},
    {DEG, -8, 1.0 / 3, power, -8, 1.0 / 3, "Ошибка!!! X<0"},
    {DEG, 0, -1, power, 0, -1, "Ошибка!!! X=0"},
    {DEG, 1e307, 0, radiansToDegMin, 1e307, 0, "Ошибка!!! Переполнение"},
    // In "DEG" the inverse functions answer in degrees.minutes, and the
    // hyperbolic ones take X as it stands.
    {DEG, 0.5, 0, arcsine, 30, 0, ""},
    {RAD, 0.5, 0, arcsine, 0.52359877559829887, 0, ""},
    {DEG, 0.5, 0, arccosine, 60, 0, ""},
    {DEG, -1, 0, arccosine, 180, 0, ""},
    {DEG, 0.5, 0, arctangent, 26.339030706246795, 0, ""},  // 26°33.9′
    {RAD, 1, 0, arctangent, 0.78539816339744831, 0, ""},
    {DEG, 2, 0, arcsine, 2, 0, "Ошибка!!! │X│>1"},
    {DEG, -1.5, 0, arccosine, -1.5, 0, "Ошибка!!! │X│>1"},
    {DEG, 1, 0, hyperbolicSine, 1.1752011936438014, 0, ""},
    {DEG, 0, 0, hyperbolicCosine, 1, 0, ""},
    {DEG, 0.5, 0, hyperbolicTangent, 0.46211715726000974, 0, ""},
    {DEG, 1000, 0, hyperbolicSine, 1000, 0, "Ошибка!!! Переполнение"},
    {DEG, -1000, 0, hyperbolicCosine, -1000, 0, "Ошибка!!! Переполнение"},
    {DEG, 1, 2, pi, 3.14159265359, 2, ""},
    {DEG, 1, 2, twoPi, 6.28318530718, 2, ""},
    {DEG, 1, 2, e, 2.718281828459, 2, ""},
    {DEG, 1, 2, blank44, 1, 2, ""},
};

TEST(FunctionKeys, RegistersAndMessages) {
  for (const RegisterCase& c : kRegisterCases) {
    SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(c.key) << " X=" << c.x << " Y=" << c.y
                                    << (c.mode == DEG ? " DEG" : " RAD"));
    CalculatorState state{.x = c.x, .y = c.y, .h = kH, .mode = c.mode};
    const CalculatorState before = state;
    EXPECT_EQ(applied(state, c.key), c.message);
    expectClose(state.x, c.expectedX, c.tolerance, "X");
    expectClose(state.y, c.expectedY, c.tolerance, "Y");
    // This tests for a non-empty text; comparing the pointer with "" would compare addresses.
    // Refused rows repeat their input as the expected X and Y, and comparing the whole state
    // extends the check beyond those two registers.
    if (*c.message != '\0') {
      EXPECT_TRUE(state == before) << "a refused key changed the state";
    }
  }
}

TEST(FunctionKeys, TheErrorFunctionIsSinglePrecision) {
  CalculatorState state{.x = 0.3};
  EXPECT_EQ(applied(state, errorFunction), "");
  // A double comes back unchanged from a trip through float only if it already held a
  // single-precision value.
  EXPECT_EQ(state.x, static_cast<double>(static_cast<float>(state.x)));
  EXPECT_NEAR(state.x, std::erf(0.3), 1.5e-7);
}

TEST(FunctionKeys, TheModeKeys) {
  // A new state is in degrees, so radians goes first and both presses make a real change.
  CalculatorState state;
  EXPECT_EQ(applied(state, radians), "");
  EXPECT_EQ(state.mode, RAD);
  EXPECT_EQ(applied(state, degrees), "");
  EXPECT_EQ(state.mode, DEG);
}

// The expected cell counts from 1. The expected content belongs to the cell selected after the
// key, so choosing cell 2 expects that cell's 0, not the 3 in cell 7. Selection drops the
// fraction: 50.9 picks cell 50, while 0.5 becomes 0 and is refused. Adding 3 to 1.7e308 leaves it
// unchanged, because neighbouring doubles of that size lie much further apart than 3.
struct MemoryCase {
  double x;
  FunctionKey key;
  int expectedCell;
  double expectedContent;  // of the selected cell afterwards
  double expectedX;
  const char* message;
};

// Cell 7 is selected and holds 3; every other cell holds 0.
const MemoryCase kMemoryCases[] = {
    {2, selectCell, 2, 0, 2, ""},
    {50.9, selectCell, 50, 0, 50.9, ""},
    {1, selectCell, 1, 0, 1, ""},
    {0.5, selectCell, 7, 3, 0.5, "Ошибка!!! N<1 или N>50"},
    {51, selectCell, 7, 3, 51, "Ошибка!!! N<1 или N>50"},
    {-3, selectCell, 7, 3, -3, "Ошибка!!! N<1 или N>50"},
    {1e300, selectCell, 7, 3, 1e300, "Ошибка!!! N<1 или N>50"},
    {5, store, 7, 5, 5, ""},
    {9, recall, 7, 3, 3, ""},
    {9, clearCell, 7, 0, 9, ""},
    {2, addToCell, 7, 5, 2, ""},
    {2, subtractFromCell, 7, 1, 2, ""},
    {2, multiplyCell, 7, 6, 2, ""},
    {2, divideCell, 7, 1.5, 2, ""},
    {0, divideCell, 7, 3, 0, "Ошибка!!! X=0"},
    {1e308, multiplyCell, 7, 3, 1e308, "Ошибка!!! Переполнение"},
    {1.7e308, addToCell, 7, 1.7e308, 1.7e308, ""},
    {1e-310, divideCell, 7, 3, 1e-310, "Ошибка!!! Переполнение"},
};

TEST(FunctionKeys, MemoryCells) {
  for (const MemoryCase& c : kMemoryCases) {
    SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(c.key) << " X=" << c.x);
    CalculatorState state{.x = c.x, .cell = 7};
    state.cells[6] = 3;
    const CalculatorState before = state;
    EXPECT_EQ(applied(state, c.key), c.message);
    EXPECT_EQ(state.cell, c.expectedCell);
    // Exact comparison works here because the results, such as 3 / 2 = 1.5, have no rounding
    // error. at() throws if the selection ever leaves the array.
    EXPECT_EQ(state.cells.at(static_cast<std::size_t>(state.cell - 1)), c.expectedContent);
    EXPECT_EQ(state.x, c.expectedX);
    // No other cell is touched.
    auto others = before.cells;
    // Putting the expected content into a copy of the old cells lets one comparison cover the
    // whole array. After a selection the copy still holds the 3 in cell 7, so losing it would be
    // noticed.
    others.at(static_cast<std::size_t>(state.cell - 1)) = c.expectedContent;
    EXPECT_EQ(state.cells, others);
  }
}

TEST(FunctionKeys, ClearEmptiesTheRegistersAndEveryCellButKeepsTheSelectionAndMode) {
  CalculatorState state{.x = 1, .y = 2, .h = 3, .cell = 9, .mode = RAD};
  // Filling each cell with 4 makes one that was skipped show up.
  state.cells.fill(4);
  EXPECT_EQ(applied(state, clear), "");
  // Members not named here take their default values, so this one comparison covers the registers
  // and the cells along with the kept selection and mode.
  EXPECT_TRUE(state == (CalculatorState{.cell = 9, .mode = RAD}));
}

}  // namespace
}  // namespace ondrava::calculator
