/*
 * Plays key presses into the line editor, the number form and the calculator entry, and checks the
 * resulting text, numbers, status, screen, cursor and bells. typed() turns characters into key
 * presses, + joins sequences, and press() queues them before the form is called. A form reads
 * until Enter is accepted or Esc is pressed; if the queue runs dry first, ScriptExhausted breaks
 * it off and leaves its screen to be examined. Keys a form did not read stay queued, and some
 * tests rely on that.
 */
#include "ui/input_forms.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/screen_fixture.hpp"
#include "text/cp866.hpp"
#include "ui/drawing.hpp"

namespace ondrava::ui {
namespace {

using namespace testing::keys;
using console::KeyPress;
using testing::ScreenFixture;
using Keys = std::vector<KeyPress>;

// The prompt is passed in code page 866, as the forms take it, while the error text below stays
// UTF-8 because screen rows are compared in that form.
const std::string kPrompt = text::toCp866("P,T,S═►");
const std::string kError = "Ошибка ввода. Повторите!!!";
constexpr KeyPress kHome{71, 0};

Keys typed(std::string_view cp866) {
  Keys keys;
  // The cast keeps characters above 127 positive where char is signed.
  for (const char c : cp866) keys.push_back({0, static_cast<unsigned char>(c)});
  return keys;
}

Keys operator+(Keys a, const Keys& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void press(ScreenFixture& f, const Keys& keys) {
  for (const auto& key : keys) f.terminal.pressKey(key);
}

TEST(LineEditor, KeySequencesAndTheLineTheyLeave) {
  struct Case {
    const char* name;
    Keys keys;
    std::string line;
  };
  const Keys left5(5, kLeft);
  // Typing starts in overwrite mode, so "abc", three Lefts and X give "Xbc"; after Insert the rest
  // is pushed right instead. Right may go beyond the text: "ab", two Rights and an inserted c
  // leave two blanks in between, "ab  c".
  const Case cases[] = {
      {"overwrite replaces", typed("abc") + Keys{kLeft, kLeft, kLeft} + typed("X"), "Xbc"},
      {"insert at position 1 pushes the line", typed("abc") + Keys{kLeft, kLeft, kLeft, kInsert} + typed("XY"),
       "XYabc"},
      {"insert past the text", typed("ab") + Keys{kRight, kRight, kInsert} + typed("c"), "ab  c"},
      {"insert toggles back to overwrite", typed("ab") + Keys{kLeft, kInsert, kInsert} + typed("X"), "aX"},
      {"delete at the cursor", typed("abcd") + Keys{kLeft, kLeft, kLeft, kDelete}, "acd"},
      {"delete past the end changes nothing", typed("ab") + Keys{kRight, kRight, kDelete, kDelete}, "ab"},
      {"backspace deletes on the left", typed("abcd") + Keys{kLeft, kBackspace}, "abd"},
      {"backspace at position 1 does nothing", typed("ab") + left5 + Keys{kBackspace}, "ab"},
      {"left stops at position 1", left5 + typed("z"), "z"},
      {"function keys are ignored", typed("a") + Keys{kF1, kF4, kUp, kAltQ} + typed("b"), "ab"},
  };
  for (const auto& c : cases) {
    // A new screen for each case keeps insert mode and cursor position from carrying over.
    ScreenFixture f;
    press(f, c.keys + Keys{kEnter});
    text::FixedText<48> line;
    ASSERT_EQ(inputText(f.screen, "", line), FormStatus::accepted) << c.name;
    EXPECT_EQ(line.trimmed(), c.line) << c.name;
  }
}

TEST(LineEditor, AFullLineRefusesMoreWithTheBellAndDropsWhatInsertPushesOut) {
  // "Name═►" leaves 72 columns; a 10-character text fits whole.
  ScreenFixture f;
  // Home does nothing here. From behind the tenth character two Lefts lead to position 9, so "ab"
  // replaces 8 and 9; had Home gone to the start, the result would begin with "ab".
  press(f, typed("0123456789") + Keys{kHome, kLeft, kLeft} + typed("ab") + Keys{kEnter});
  text::FixedText<10> name;
  ASSERT_EQ(inputText(f.screen, "Name", name), FormStatus::accepted);
  EXPECT_EQ(name.full(), "01234567ab");
  EXPECT_EQ(f.terminal.bells(), 0);

  ScreenFixture g;
  // Both extra characters are refused, each with a bell, and the ten already there stay.
  press(g, typed("0123456789") + typed("ab") + Keys{kEnter});
  text::FixedText<10> full;
  ASSERT_EQ(inputText(g.screen, "", full), FormStatus::accepted);
  EXPECT_EQ(full.full(), "0123456789");
  EXPECT_EQ(g.terminal.bells(), 2);

  ScreenFixture h;
  // Ten Lefts lead back to position 1. The inserted X moves everything right, and the 9 falls off
  // the end of the field.
  press(h, typed("0123456789") + Keys(10, kLeft) + Keys{kInsert} + typed("X") + Keys{kEnter});
  text::FixedText<10> pushed;
  ASSERT_EQ(inputText(h.screen, "", pushed), FormStatus::accepted);
  EXPECT_EQ(pushed.full(), "X012345678");
}

TEST(LineEditor, TheTextTellsWhetherItHoldsEverythingTyped) {
  struct Case {
    std::string name;
    Keys keys;
    bool whole;
  };
  // Once a character is lost the text no longer counts as whole, even after a Backspace: the
  // refused "a" never entered the field, so the Backspace removes the 9 before it. Inserting into
  // a full field loses its last character, but overwriting there loses none.
  const Case cases[] = {
      {"the field full", typed("0123456789"), true},
      {"a character beyond it", typed("0123456789a"), false},
      {"one beyond, then taken back", typed("0123456789a") + Keys{kBackspace}, false},
      {"insert on a full field", typed("0123456789") + Keys{kHome, kLeft, kInsert} + typed("X"), false},
      {"insert with room", typed("012345678") + Keys(9, kLeft) + Keys{kInsert} + typed("X"), true},
      {"overwrite in a full field", typed("0123456789") + Keys(3, kLeft) + typed("X"), true},
  };
  for (const Case& c : cases) {
    ScreenFixture f;
    press(f, c.keys + Keys{kEnter});
    text::FixedText<10> line;
    // Starts out as the opposite of the expected answer, so a call that never sets it fails the
    // test.
    bool whole = !c.whole;
    ASSERT_EQ(inputText(f.screen, "", line, &whole), FormStatus::accepted) << c.name;
    EXPECT_EQ(whole, c.whole) << c.name;
  }
}

TEST(LineEditor, TheFieldNeverRunsPastTheInputWindow) {
  // A 70-character text after a 20-character prompt: the field has 58
  // columns, 57 of them for characters.
  ScreenFixture f;
  press(f, Keys(70, {0, 'x'}) + Keys{kEnter});
  text::FixedText<70> name;
  ASSERT_EQ(inputText(f.screen, std::string(20, 'p'), name), FormStatus::accepted);
  EXPECT_EQ(name.length(), 57u);
  // Of the 70 keys 57 are accepted, and each of the other 13 rings the bell.
  EXPECT_EQ(f.terminal.bells(), 13);
}

TEST(LineEditor, ThePromptAndTheCursorWhileTyping) {
  ScreenFixture f;
  press(f, typed("12") + Keys{kLeft});
  std::array<float, 1> values{};
  int count = 0;
  // Blanks behind the prompt are dropped, so its seven characters take columns 2 to 8 and the
  // field starts at 9. After "12" the cursor stands at 11, and Left brings it to 10.
  EXPECT_THROW(inputNumbers(f.screen, kPrompt + "   ", 1, values, count), testing::ScriptExhausted);
  EXPECT_EQ(f.row(23, 2, 79), "P,T,S═►12");
  EXPECT_EQ(f.console.screenCursorColumn(), 10);
  EXPECT_EQ(f.console.cursorShape(), console::kUnderlineCursor);
  f.terminal.pressKey(kInsert);
  EXPECT_THROW(inputNumbers(f.screen, kPrompt, 1, values, count), testing::ScriptExhausted);
  // The cursor's shape tells the mode: an underline for overwrite, a block for insert.
  EXPECT_EQ(f.console.cursorShape(), console::kBlockCursor);
}

TEST(InputNumbers, LinesAndTheNumbersTheyGive) {
  struct Case {
    std::string line;
    int expected;
    std::vector<float> values;  // empty: refused
  };
  // Blanks separate the numbers, since a comma is taken as the decimal point. The count must match
  // exactly, and one bad number refuses the whole line. Values beyond the largest float are
  // refused, while 1e-50 becomes 0.
  const Case cases[] = {
      {"35 10 0", 3, {35, 10, 0}},
      {"   35    10  0  ", 3, {35, 10, 0}},
      {"35 10", 3, {}},
      {"35 10 0 4", 3, {}},
      {"", 3, {}},
      {"1e3 1E3", 2, {1000, 1000}},
      {"-.5 +2.", 2, {-0.5f, 2}},
      {"1,5 -0,25 3,", 3, {1.5f, -0.25f, 3}},  // the decimal comma of a Russian keypad
      {"1,5,3", 1, {}},
      {"1,5.3", 1, {}},
      {"12345678901234", 1, {12345678901234.0f}},
      {"123456789012345678901", 1, {}},  // 21 characters
      {"1.2.3", 1, {}},
      {"+", 1, {}},
      {".", 1, {}},
      {"1e", 1, {}},
      {"1-2", 1, {}},
      {"1e39", 1, {}},  // beyond single precision
      {"-1e39", 1, {}},
      {"1e-50", 1, {0}},
  };
  for (const auto& c : cases) {
    ScreenFixture f;
    // The Esc serves both outcomes: after a refused line the form asks again and Esc ends it, and
    // after an accepted line it stays in the queue unread.
    press(f, typed(c.line) + Keys{kEnter, kEscape});
    std::array<float, 4> values{};
    // The value -99 marks elements the form has not written, which shows that it leaves those
    // beyond the expected count alone.
    values.fill(-99);
    int count = 0;
    const FormStatus status = inputNumbers(f.screen, kPrompt, c.expected, values, count);
    if (c.values.empty()) {
      EXPECT_EQ(status, FormStatus::escaped) << "'" << c.line << "'";
      EXPECT_EQ(f.row(20, 30, 79), kError) << "'" << c.line << "'";
      continue;
    }
    ASSERT_EQ(status, FormStatus::accepted) << "'" << c.line << "'";
    EXPECT_EQ(count, c.expected);
    for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(values[i], c.values[i]) << "'" << c.line << "'";
    for (std::size_t i = c.values.size(); i < values.size(); ++i) EXPECT_EQ(values[i], -99);
    EXPECT_TRUE(f.terminal.pendingKeys());  // the Esc is left over
  }
}

TEST(InputNumbers, ARefusedLineKeepsThePromptAndEmptiesTheField) {
  ScreenFixture f;
  clearWindow(f.screen, f.screen.layout.resultsWindow);
  press(f, typed("35 10") + Keys{kEnter});
  std::array<float, 3> values{};
  int count = 0;
  EXPECT_THROW(inputNumbers(f.screen, kPrompt, 3, values, count), testing::ScriptExhausted);
  EXPECT_EQ(f.row(19, 30, 79), "═════");
  EXPECT_EQ(f.row(20, 30, 79), kError);
  EXPECT_EQ(f.terminal.bells(), 1);
  EXPECT_EQ(f.row(23, 2, 79), "P,T,S═►");
  EXPECT_EQ(f.console.cursorShape(), console::kUnderlineCursor);
  // Column 9 is the start of the field behind the seven-character prompt: the refused text is gone
  // and typing begins anew.
  EXPECT_EQ(f.console.screenCursorColumn(), 9);

  // An accepted line clears the whole input window.
  press(f, typed("35 10 0") + Keys{kEnter});
  // This is a second call on the same screen, so it also shows that a form broken off earlier does
  // not disturb the next.
  ASSERT_EQ(inputNumbers(f.screen, kPrompt, 3, values, count), FormStatus::accepted);
  EXPECT_EQ(values[2], 0);
  EXPECT_EQ(f.row(23, 2, 79), "");
  EXPECT_EQ(f.console.cursorShape(), console::kNoCursor);
}

TEST(InputNumbers, EscapeClearsTheInputWindowAndLeavesTheResults) {
  ScreenFixture f;
  clearWindow(f.screen, f.screen.layout.resultsWindow);
  f.screen.messageLines.set(1, "kept");
  showMessages(f.screen, f.screen.layout.resultsWindow, 1, false, false);
  // The input window is blanked before the snapshot, because Esc leaves it blank; the two states
  // can then be compared byte for byte.
  clearWindow(f.screen, f.screen.layout.inputWindow);
  const auto before = f.console.memory().bytes();
  press(f, typed("1 2") + Keys{kEscape});
  std::array<float, 2> values{};
  int count = 0;
  EXPECT_EQ(inputNumbers(f.screen, kPrompt, 2, values, count), FormStatus::escaped);
  EXPECT_EQ(f.console.memory().bytes(), before);
  EXPECT_EQ(f.console.cursorShape(), console::kNoCursor);
}

class CalculatorEntryTest : public ::testing::Test {
 protected:
  // Enters with the first key of keys; returns the status.
  FormStatus enter(const Keys& keys, double previous = 7.5) {
    KeyPress first = keys.front();
    press(f, Keys(keys.begin() + 1, keys.end()));
    return inputCalculatorNumber(f.screen, previous, first, value);
  }
  // Columns 6 to 27 are the 22 columns of the entry line.
  std::string entryRow() const { return f.row(5, 6, 27); }

  ScreenFixture f;
  double value = 0;
};

TEST_F(CalculatorEntryTest, EnterConvertsTheTypedNumber) {
  // Backspace takes the 2 off "-1.25e2" and the 1 replaces it, so "-1.25e1" is converted, which is
  // -12.5.
  EXPECT_EQ(enter(typed("-1.25e2") + Keys{kBackspace} + typed("1") + Keys{kEnter}), FormStatus::accepted);
  EXPECT_EQ(value, -12.5);
  EXPECT_EQ(f.console.cursorShape(), console::kNoCursor);
}

TEST_F(CalculatorEntryTest, ACommaIsTheDecimalPoint) {
  EXPECT_EQ(enter(typed("-0,75") + Keys{kEnter}), FormStatus::accepted);
  EXPECT_EQ(value, -0.75);
}

TEST_F(CalculatorEntryTest, TwentyTwoCharactersFillTheEntryLine) {
  // With the line just full the entry still waits for a key, hence the exception.
  EXPECT_THROW(enter(typed("1234567890123456789012")), testing::ScriptExhausted);
  EXPECT_EQ(entryRow(), "1234567890123456789012");
}

TEST_F(CalculatorEntryTest, TheTwentyThirdCharacterEndsTheEntry) {
  EXPECT_EQ(enter(typed("1234567890123456789012") + typed("9")), FormStatus::accepted);
  EXPECT_EQ(value, 1234567890123456789012.0);
  // The 9 was read but is not part of the number: it ends the entry as Enter would and is gone
  // from the queue.
  EXPECT_FALSE(f.terminal.pendingKeys());
}

TEST_F(CalculatorEntryTest, AnInvalidNumberShowsTheMessageOnceAndWaitsForANewKey) {
  EXPECT_THROW(enter(typed("1..2") + Keys{kEnter, {0, 'x'}}), testing::ScriptExhausted);
  EXPECT_EQ(f.row(20, 30, 79), kError);
  // The message takes rows 19 and 20, separator and text. Shown twice, it would have scrolled its
  // first text up to row 18, so a blank there proves it came once. The x that follows neither
  // starts an entry nor rings again.
  EXPECT_EQ(f.row(18, 30, 79), "");
  EXPECT_EQ(f.terminal.bells(), 1);
  EXPECT_EQ(entryRow(), "");
}

TEST_F(CalculatorEntryTest, EscapeGivesBackThePreviousValue) {
  EXPECT_EQ(enter(typed("42") + Keys{kEscape}), FormStatus::escaped);
  // The 42 typed so far is discarded, and value receives the previous number rather than staying
  // at 0.
  EXPECT_EQ(value, 7.5);
}

}  // namespace
}  // namespace ondrava::ui
