#pragma once

#include <array>
#include <string_view>

namespace ondrava::calculator {

enum class AngleMode { degrees, radians };

inline constexpr int kMemoryCells = 50;

// What the function keys work on. X and Y are on the display; H holds X as
// it was before the last number entry or arithmetic result, and is the
// first operand of the four arithmetic keys. `cell` selects one of the
// memory cells, 1..kMemoryCells.
struct CalculatorState {
  double x = 0;
  double y = 0;
  double h = 0;
  std::array<double, kMemoryCells> cells{};
  int cell = 1;
  AngleMode mode = AngleMode::degrees;
  bool operator==(const CalculatorState&) const = default;
};

// The keys of the keypad, numbered row after row from 1 to 45.
enum class FunctionKey {
  clear = 1,
  clearX,
  clearCell,
  radians,
  degrees,
  copyToY,
  exchange,
  add,
  subtract,
  divide,
  multiply,
  squareRoot,
  square,
  power,
  exponential,
  factorial,
  reciprocal,
  sine,
  cosine,
  tangent,
  naturalLogarithm,
  decimalLogarithm,
  arcsine,
  arccosine,
  arctangent,
  hyperbolicSine,
  hyperbolicCosine,
  hyperbolicTangent,
  selectCell,
  store,
  recall,
  addToCell,
  subtractFromCell,
  multiplyCell,
  divideCell,
  errorFunction,
  powerOfTen,
  pi,
  twoPi,
  e,
  radiansToDegMin,
  degMinToRadians,
  blank43,
  blank44,
  blank45,
};

// Applies the key. Returns the message (code page 866) that refuses it, and
// then the state is as it was: a domain error, a result too large for a
// double or without a real value, a cell number outside the memory. Empty
// when the key was applied.
std::string_view applyFunction(CalculatorState& state, FunctionKey key);

}  // namespace ondrava::calculator
