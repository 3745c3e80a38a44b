#pragma once

#include "ui/hot_keys.hpp"
#include "ui/screen.hpp"

namespace ondrava::fuzz {

// The program's hot keys, with Alt+Q ending the input and the others doing
// nothing.
class NoHotKeys final : public ui::HotKeys {
 public:
  [[noreturn]] void exitProgram(ui::Screen&) override { throw ui::ProgramExit{}; }
  void runExternal(ui::Screen&, int) override {}
  void runCalculator(ui::Screen&) override {}
  void showCalculatorPanel(ui::Screen&) override {}
};

}  // namespace ondrava::fuzz
