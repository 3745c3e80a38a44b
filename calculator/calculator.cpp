/*
 * Runs a keypad calculator in three windows: display, function keys and memory. runCalculator
 * takes one key press at a time: a character that can begin a number opens number entry, Enter
 * applies the highlighted key through applyFunction, and the arrows move the highlight. The
 * drawing functions only read the CalculatorState, so a changed register or cell shows once
 * drawDisplay or drawMemory has run again.
 */
#include "calculator/calculator.hpp"

#include "text/cp866.hpp"
#include "ui/drawing.hpp"
#include "ui/input_forms.hpp"
#include "ui/key_codes.hpp"
#include "ui/keyboard.hpp"

namespace ondrava::calculator {
namespace {

void drawDisplay(ui::Screen& screen, const CalculatorState& state) {
  // Cleared first: a full number entry reaches one column beyond the lines.
  ui::clearWindow(screen, screen.layout.calculatorDisplayFrame);
  const auto lines = displayLines(state);
  // r is the 1-based screen row, so line r has index r - 1.
  for (int r = 1; r <= static_cast<int>(lines.size()); ++r) {
    screen.console.setCursor(r, 1);
    screen.console.write(lines[static_cast<std::size_t>(r - 1)]);
  }
}

// Writes over the previous line without clearing, since the value takes a fixed number of columns;
// drawCalculator clears the window once at the start.
void drawMemory(ui::Screen& screen, const CalculatorState& state) {
  ui::selectWindow(screen, screen.layout.calculatorMemoryWindow);
  screen.console.setCursor(1, 1);
  screen.console.write(memoryLine(state));
}

// The four characters of the key after its divider, highlighted in the
// window's two colours exchanged.
void drawKey(ui::Screen& screen, KeypadPosition key, bool highlighted) {
  const ui::Window& window = screen.layout.calculatorFunctionsWindow;
  auto& console = screen.console;
  // Selected before the colours are exchanged, as the plain case sets no colours and writes in
  // those that the selection leaves current.
  ui::selectWindow(screen, window);
  if (highlighted) {
    console.setBackground(window.foreground);
    console.setTextColour(window.background);
  }
  // The 0-based offset of the label within the row, past the divider or, in column 1, past the
  // leading blank. Column 3 gives 2 * 5 + 1 = 11: the four characters from offset 11 go to screen
  // column 12, which is the same place counted from 1.
  const int start = (key.column - 1) * kKeyWidth + 1;
  console.setCursor(key.row, start + 1);
  console.write(keypadRows()[static_cast<std::size_t>(key.row - 1)].full().substr(start, kKeyWidth - 1));
}

void drawCalculator(ui::Screen& screen, const Calculator& calculator) {
  const ui::ScreenLayout& layout = screen.layout;
  ui::drawFrame(screen, layout.calculatorDisplayFrame, " ");
  drawDisplay(screen, calculator.state);
  ui::drawFrame(screen, layout.calculatorFunctionsWindow, text::toCp866("Функции"));
  ui::clearWindow(screen, layout.calculatorFunctionsWindow);
  ui::showList(screen, layout.calculatorFunctionsWindow, keypadRows(), kKeypadRows);
  // Drawn after the list, which would otherwise cover the highlight with the plain label.
  drawKey(screen, calculator.highlighted, true);
  ui::drawFrame(screen, layout.calculatorMemoryWindow, text::toCp866("Память"));
  ui::clearWindow(screen, layout.calculatorMemoryWindow);
  drawMemory(screen, calculator.state);
}

// Steps within 1..count, from either end to the other.
int wrapped(int value, int count) { return (value - 1 + count) % count + 1; }

void moveHighlight(ui::Screen& screen, Calculator& calculator, int rowStep, int columnStep) {
  // A reference, so the first drawKey below still sees the old position and the second the new
  // one.
  KeypadPosition& key = calculator.highlighted;
  drawKey(screen, key, false);
  key.row = wrapped(key.row + rowStep, kKeypadRows);
  key.column = wrapped(key.column + columnStep, kKeypadColumns);
  drawKey(screen, key, true);
}

// On a refusal applyFunction leaves the state alone, so the redraw shows the same values again and
// the message is the only change.
void execute(ui::Screen& screen, Calculator& calculator) {
  const std::string_view refusal = applyFunction(calculator.state, keyAt(calculator.highlighted));
  if (!refusal.empty()) {
    screen.messageLines.set(1, refusal);
    ui::showMessages(screen, screen.layout.resultsWindow, 1, true, true);
  }
  drawDisplay(screen, calculator.state);
  drawMemory(screen, calculator.state);
}

ui::KeyPress nextKey(ui::Screen& screen) {
  ui::waitForKey(screen, screen.layout.clockWindow);
  return ui::readKey(screen);
}

// Keys without a character; the others are ignored.
void handleScanCode(ui::Screen& screen, Calculator& calculator, int scanCode) {
  // Each case returns to the key loop of runCalculator; only Esc ends that loop from within.
  switch (scanCode) {
    case ui::kUpScan:
      moveHighlight(screen, calculator, -1, 0);
      break;
    case ui::kDownScan:
      moveHighlight(screen, calculator, +1, 0);
      break;
    case ui::kLeftScan:
      moveHighlight(screen, calculator, 0, -1);
      break;
    case ui::kRightScan:
      moveHighlight(screen, calculator, 0, +1);
      break;
    case ui::kAltQScan:
      screen.hotKeys.exitProgram(screen);
      break;
    case ui::kF4Scan:
    case ui::kF5Scan:
      screen.hotKeys.runExternal(screen, scanCode);
      break;
    default:
      break;
  }
}

}  // namespace

void runCalculator(ui::Screen& screen, Calculator& calculator) {
  CalculatorState& state = calculator.state;
  // Reset before the first drawing, so that the display opens with zeros. The cells, the mode and
  // the highlight are left as the last call had them.
  state.x = state.y = state.h = 0;
  state.cell = 1;
  drawCalculator(screen, calculator);
  ui::KeyPress key = nextKey(screen);
  for (;;) {
    if (key.character != 0 && ui::startsCalculatorNumber(key.character)) {
      // Saved before the entry replaces X, since H is the first operand of the arithmetic keys.
      // With + highlighted, 2 Enter 3 Enter runs so: the first Enter leaves 2 in X and H, the
      // entry of 3 copies that 2 to H, and the second Enter adds 2 + 3.
      state.h = state.x;
      // An accepted number leaves the key that ended it (normally Enter,
      // which applies the highlighted function) to be handled next.
      if (ui::inputCalculatorNumber(screen, state.x, key, state.x) == ui::FormStatus::accepted) continue;
      drawDisplay(screen, state);
    } else if (key.character == ui::kEnterCharacter) {
      execute(screen, calculator);
    } else if (key.character == ui::kEscapeCharacter) {
      return;
    } else if (key.character == 0) {
      // A zero character marks a key known only by its scan code. Other characters fall through
      // all the branches and are dropped.
      handleScanCode(screen, calculator, key.scanCode);
    }
    key = nextKey(screen);
  }
}

}  // namespace ondrava::calculator
