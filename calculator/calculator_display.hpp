#pragma once

#include <array>
#include <string>

#include "calculator/function_keys.hpp"
#include "ui/drawing.hpp"

namespace ondrava::calculator {

inline constexpr int kKeypadRows = 9;
inline constexpr int kKeypadColumns = 5;
inline constexpr int kKeyWidth = 5;

// A key of the keypad by its row (1..kKeypadRows) and column
// (1..kKeypadColumns).
struct KeypadPosition {
  int row = 1;
  int column = 1;
  bool operator==(const KeypadPosition&) const = default;
};

FunctionKey keyAt(KeypadPosition position);

// The keypad row by row (code page 866): five labels of five characters,
// each but the first behind a divider.
const std::array<ui::MenuItem, kKeypadRows>& keypadRows();

// The display: the angle mode at the end of line 1, then Y and X, each in
// 22 columns with 15 significant digits (code page 866, 25 characters each).
std::array<std::string, 3> displayLines(const CalculatorState& state);

// "M", the cell number, "=", and the cell's value in 21 columns with 14
// significant digits.
std::string memoryLine(const CalculatorState& state);

}  // namespace ondrava::calculator
