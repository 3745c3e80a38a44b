// Any keys typed into the calculator, over several calls on one calculator:
// every cell it reaches is one of the fifty (another throws), and every
// register and cell stays a finite number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "calculator/calculator.hpp"
#include "tests/fuzz/no_hot_keys.hpp"
#include "tests/support/scripted_terminal.hpp"

namespace {

using namespace ondrava::testing::keys;

// The keys the calculator acts on; a byte of 128 or more is typed as it is.
constexpr ondrava::console::KeyPress kKeys[] = {
    kUp,      kDown,    kLeft,    kRight,   kEnter,   kEnter,   kEnter,   kBackspace, kEscape,
    kF4,      kF5,      kF6,      kAltQ,    {0, '0'}, {0, '1'}, {0, '2'}, {0, '5'},   {0, '9'},
    {0, '.'}, {0, '-'}, {0, '+'}, {0, 'e'}, {0, 'E'}, {0, ' '}, {0, 'x'}, {0, '7'},
};

bool finite(const ondrava::calculator::CalculatorState& s) {
  for (const double cell : s.cells) {
    if (!std::isfinite(cell)) return false;
  }
  return std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.h) && s.cell >= 1 &&
         s.cell <= ondrava::calculator::kMemoryCells;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ondrava;
  console::Console console;
  testing::ScriptedTerminal terminal;
  fuzz::NoHotKeys hotKeys;
  const ui::Settings settings{};  // the calculator reads none of them
  ui::Screen screen(console, terminal, hotKeys, settings);
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t b = data[i];
    terminal.pressKey(b < 128 ? kKeys[b % std::size(kKeys)] : console::KeyPress{0, b});
  }
  terminal.pressKey(kEscape);
  calculator::Calculator calculator;
  try {
    while (terminal.pendingKeys()) {
      calculator::runCalculator(screen, calculator);
      if (!finite(calculator.state)) std::abort();
    }
  } catch (const ui::ProgramExit&) {
  } catch (const testing::ScriptExhausted&) {
    // Esc ended a number entry rather than the calculator.
  }
  if (!finite(calculator.state)) std::abort();
  return 0;
}
