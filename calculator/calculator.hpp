#pragma once

#include "calculator/calculator_display.hpp"
#include "calculator/function_keys.hpp"
#include "ui/screen.hpp"

namespace ondrava::calculator {

// What the calculator keeps from one call to the next for the whole run of
// the program: the memory cells and the angle mode (the registers and the
// selected cell of its state start afresh at every call), and the
// highlighted key.
struct Calculator {
  CalculatorState state;
  KeypadPosition highlighted;
};

// The pocket calculator over the left-hand column of the screen, until Esc.
// The caller redraws its own menu afterwards.
void runCalculator(ui::Screen& screen, Calculator& calculator);

}  // namespace ondrava::calculator
