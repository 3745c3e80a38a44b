/*
 * Turns the calculator's state into lines of text and a keypad position into its function key,
 * without touching the screen. The labels in kKeypad and the numbers of FunctionKey are tied
 * together by their order alone, so a key moved in one has to move in the other.
 */
#include "calculator/calculator_display.hpp"

#include "text/result_line.hpp"

namespace ondrava::calculator {
namespace {

// A keypad row that does not have the width of five labels does not compile.
consteval ui::MenuItem keypadRow(std::string_view utf8) {
  std::size_t characters = 0;
  // Counts characters and not bytes, because the dividers and arrows take several bytes in UTF-8;
  // decodeUtf8 moves pos on.
  for (std::size_t pos = 0; pos < utf8.size(); ++characters) text::decodeUtf8(utf8, pos);
  if (characters != static_cast<std::size_t>(kKeypadColumns) * kKeyWidth) throw "a keypad row is not five labels wide";
  return ui::MenuItem::fromUtf8(utf8);
}

// "¤" is the byte that squares X, "¶" the one of π.
constexpr std::array<ui::MenuItem, kKeypadRows> kKeypad = {
    keypadRow("  C  ▌ CX ▌ CMn▌ RAD▌ DEG"), keypadRow("  ═►Y▌X><Y▌ +  ▌ -  ▌ /  "),
    keypadRow("  *  ▌ √  ▌ X¤ ▌ X^Y▌ e^X"), keypadRow("  X! ▌ 1/X▌ Sin▌ Cos▌ Tg "),
    keypadRow("  Ln ▌ Lg ▌ Asn▌ Acs▌ Atg"), keypadRow("  Sh ▌ Ch ▌ Th ▌MemN▌x═►M"),
    keypadRow(" x◄═M▌ M+ ▌ M- ▌ M* ▌ M/ "), keypadRow(" Erfx▌10^X▌ ¶  ▌ 2¶ ▌ e  "),
    keypadRow(" R═►D▌D═►R▌    ▌    ▌    "),
};

}  // namespace

FunctionKey keyAt(KeypadPosition position) {
  // Row 2, column 3 gives 1 * 5 + 3 = 8, which is add, the key labelled +.
  return static_cast<FunctionKey>((position.row - 1) * kKeypadColumns + position.column);
}

const std::array<ui::MenuItem, kKeypadRows>& keypadRows() { return kKeypad; }

std::array<std::string, 3> displayLines(const CalculatorState& state) {
  const char* mode = state.mode == AngleMode::degrees ? "DEG" : "RAD";
  // 22 blanks and the three letters of the mode make up the same 25 columns as "Y=>" with its
  // 22-column number.
  return {std::string(22, ' ') + mode, text::ResultLine().text("Y=>").g(22, 15, state.y).str(),
          text::ResultLine().text("X=>").g(22, 15, state.x).str()};
}

std::string memoryLine(const CalculatorState& state) {
  // Cells count from 1 and the array from 0; at() throws for a cell outside the memory.
  return text::ResultLine()
      .text("M")
      .i(2, state.cell)
      .text("=")
      .g(21, 14, state.cells.at(static_cast<std::size_t>(state.cell - 1)))
      .str();
}

}  // namespace ondrava::calculator
