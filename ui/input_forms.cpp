/*
 * Reads numbers and text typed by the user. inputNumbers and inputText let a LineEditor fill the
 * line, while inputCalculatorNumber handles its keys itself in the calculator's entry window. A
 * refused number line is reported in the results window and typed again from a blank line. Esc
 * ends each form with escaped.
 */
#include "ui/input_forms.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "text/cp866.hpp"
#include "text/number_parse.hpp"
#include "ui/drawing.hpp"
#include "ui/key_codes.hpp"
#include "ui/keyboard.hpp"
#include "ui/line_editor.hpp"

namespace ondrava::ui {
namespace {

constexpr std::size_t kNumberLineLength = 48;
constexpr std::size_t kCalculatorLineLength = 22;
// The longest field a number may have; longer ones are refused rather than
// cut, so no digit is silently dropped.
constexpr std::size_t kLongestField = 20;

// A comma is a decimal point: the numeric pad of a Russian keyboard gives one.
bool isNumberCharacter(int c) {
  // The blank belongs here because convertFields splits a line of several numbers on it.
  return c == ' ' || c == '+' || c == '-' || c == '.' || c == ',' || (c >= '0' && c <= '9') || c == 'E' || c == 'e';
}

// The refusal of a line that does not hold the numbers asked for.
ResultLines unreadableLine() { return ResultLines().add(text::toCp866("Ошибка ввода. Повторите!!!")); }

void reportInputError(Screen& screen, const ResultLines& refusal) {
  showMessages(screen, screen.layout.resultsWindow, refusal, true, true);
}

// Splits the line into blank-separated fields and converts them; empty
// when the line does not hold exactly expectedCount numbers.
bool convertFields(std::string_view line, int expectedCount, std::span<float> values, int& countRead) {
  // countRead goes on counting after a bad field, so it ends as the number of fields on the line.
  // For "1 2 3" with two expected, values gets 1 and 2, the third field clears valid, countRead
  // ends at 3 and the line is refused. A refused line may thus have overwritten part of values.
  countRead = 0;
  bool valid = true;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ') {
      ++i;
      continue;
    }
    // find gives npos for a field that reaches the end of the line; min turns that into the line's
    // size.
    const std::size_t end = std::min(line.find(' ', i), line.size());
    const std::string_view field = line.substr(i, end - i);
    i = end;
    ++countRead;
    if (!valid) continue;
    const std::optional<float> number =
        field.size() <= kLongestField ? text::singlePrecision(text::parseTypedNumber(field)) : std::nullopt;
    // Tested before the store below, so nothing is written past the end of values or past
    // expectedCount.
    if (!number || countRead > expectedCount || countRead > static_cast<int>(values.size())) {
      valid = false;
      continue;
    }
    values[countRead - 1] = *number;
  }
  return valid && countRead == expectedCount;
}

}  // namespace

FormStatus inputNumbers(Screen& screen, std::string_view prompt, int expectedCount, std::span<float> values,
                        int& countRead, const NumberCheck& acceptable) {
  std::array<char, kNumberLineLength> line{};
  LineEditor editor(screen, prompt, line, isNumberCharacter);
  for (;;) {
    // On Esc edit has already closed the form.
    if (editor.edit() == LineEditor::Result::kEscape) return FormStatus::escaped;
    const bool read = convertFields(editor.text(), expectedCount, values, countRead);
    // The check runs only on a line that converted, which also means that values has room for
    // expectedCount numbers. A refusal without lines means acceptance.
    const ResultLines refusal = !read        ? unreadableLine()
                                : acceptable ? acceptable(values.first(static_cast<std::size_t>(expectedCount)))
                                             : ResultLines();
    if (refusal.count() == 0) {
      editor.close();
      return FormStatus::accepted;
    }
    screen.console.setCursorShape(console::kNoCursor);
    reportInputError(screen, refusal);
    // The message went to another window; restart makes the field current again and blanks the
    // line.
    editor.restart();
  }
}

FormStatus inputText(Screen& screen, std::string_view prompt, std::span<char> text, bool* whole) {
  LineEditor editor(screen, prompt, text, [](int c) {
    return c != 0 && c != kBackspaceCharacter && c != kEnterCharacter && c != kEscapeCharacter;
  });
  if (editor.edit() == LineEditor::Result::kEscape) return FormStatus::escaped;
  // Set on Enter alone; after Esc the caller's variable keeps its value.
  if (whole != nullptr) *whole = !editor.lostCharacters();
  editor.close();
  return FormStatus::accepted;
}

FormStatus inputCalculatorNumber(Screen& screen, double previous, console::KeyPress& key, double& value) {
  const Window& entry = screen.layout.calculatorEntryWindow;
  auto& console = screen.console;
  std::array<char, kCalculatorLineLength> line;
  line.fill(' ');
  std::size_t typed = 0;
  clearWindow(screen, entry);
  console.setCursorShape(console::kUnderlineCursor);
  // The first pass works on the key handed in; the loop header reads the next one after each
  // continue.
  for (;; key = readKey(screen)) {
    const int c = key.character;
    bool finish = c == kEnterCharacter;
    if (c != 0 && isNumberCharacter(c)) {
      if (typed == line.size()) {
        finish = true;  // the 23rd character ends the entry
      } else {
        // A cell write: the last column of the one-row window must not scroll it.
        line[typed++] = static_cast<char>(c);
        console.writeCell(1, static_cast<int>(typed), static_cast<char>(c));
        console.setCursor(1, static_cast<int>(typed) + 1);
      }
    } else if (c == kBackspaceCharacter && typed > 0) {
      line[--typed] = ' ';
      console.writeCell(1, static_cast<int>(typed) + 1, ' ');
      console.setCursor(1, static_cast<int>(typed) + 1);
    } else if (c == kEscapeCharacter) {
      console.setCursorShape(console::kNoCursor);
      value = previous;
      return FormStatus::escaped;
    }
    if (!finish) continue;
    // Enter on an empty entry is refused like an unreadable number.
    if (typed > 0) {
      if (const auto number = text::parseTypedNumber(std::string_view(line.data(), line.size()))) {
        console.setCursorShape(console::kNoCursor);
        value = *number;
        return FormStatus::accepted;
      }
    }
    console.setCursorShape(console::kNoCursor);
    reportInputError(screen, unreadableLine());
    clearWindow(screen, entry);
    line.fill(' ');
    typed = 0;
  }
}

bool startsCalculatorNumber(int character) { return isNumberCharacter(character); }

}  // namespace ondrava::ui
