/*
 * Edits one line in place, keeping the caller's buffer and the field on the screen alike. The
 * constructor opens the form, edit turns keys into calls of type and deleteAt, and these change
 * line_ first and then redraw the changed columns through rewrite. Columns count from 1, and pos_
 * runs up to capacity_ + 1, the place behind a full field. After Enter the form is still open: the
 * caller ends it with close, or calls restart and then edit again.
 */
#include "ui/line_editor.hpp"

#include <algorithm>

#include "text/fixed_text.hpp"
#include "ui/drawing.hpp"
#include "ui/key_codes.hpp"
#include "ui/keyboard.hpp"

namespace ondrava::ui {

LineEditor::LineEditor(Screen& screen, std::string_view prompt, std::span<char> line, Accepts accepts)
    : screen_(screen), line_(line), accepts_(std::move(accepts)) {
  std::fill(line_.begin(), line_.end(), ' ');
  prompt = text::withoutTrailingBlanks(prompt);
  const Window& input = screen.layout.inputWindow;
  selectWindow(screen, input);
  screen.console.setCursor(1, 1);
  screen.console.write(prompt);
  field_ = input;
  // With the input window's left at 2 and a prompt of 10 characters the field starts at 12. min
  // keeps the start inside the window when the prompt is long.
  field_.left = std::min(input.left + static_cast<int>(prompt.size()), input.right);
  // Writing the field's last cell would scroll the one-row window.
  capacity_ = std::clamp(field_.width() - 1, 0, static_cast<int>(line_.size()));
  selectWindow(screen, field_);
  screen.console.setCursorShape(console::kUnderlineCursor);
}

int LineEditor::usedLength() const {
  // Blanks typed at the end count as unused, since they cannot be told from the padding.
  int n = capacity_;
  while (n > 0 && line_[n - 1] == ' ') --n;
  return n;
}

void LineEditor::showCursor() { screen_.console.setCursor(1, pos_); }

void LineEditor::rewrite(int from, int to) {
  // Both columns are inclusive. Writing leaves the cursor behind the last one, so callers put it
  // back with showCursor.
  if (from > to) return;
  screen_.console.setCursor(1, from);
  screen_.console.write(std::string_view(line_.data() + from - 1, static_cast<std::size_t>(to - from + 1)));
}

void LineEditor::deleteAt() {
  if (pos_ > capacity_) return;
  // "ABCD" with pos_ 2 gives n 4: C and D move left, column 4 becomes blank and columns 2 to 4 are
  // redrawn. max covers a cursor standing behind the text.
  const int n = std::max(usedLength(), pos_);
  for (int i = pos_; i < n; ++i) line_[i - 1] = line_[i];
  line_[n - 1] = ' ';
  rewrite(pos_, n);
  showCursor();
}

void LineEditor::type(char character) {
  if (pos_ > capacity_) {
    beep(screen_);  // the line is full
    lost_ = true;
    return;
  }
  if (!insert_) {
    line_[pos_ - 1] = character;
    rewrite(pos_, pos_);
    ++pos_;
    showCursor();
    return;
  }
  // A full line loses its last character.
  lost_ = lost_ || usedLength() == capacity_;
  // "ABC" in a field of 10 with X typed at 2 gives end 4 and "AXBC". In a full field end stays at
  // capacity_; with the cursor behind the text it is pos_.
  const int end = std::max(std::min(usedLength() + 1, capacity_), pos_);
  // Goes from the right so that each character is copied before its place is overwritten.
  for (int i = end; i > pos_; --i) line_[i - 1] = line_[i - 2];
  line_[pos_ - 1] = character;
  auto& console = screen_.console;
  console.setCursorShape(console::kNoCursor);
  rewrite(pos_, end);
  ++pos_;
  showCursor();
  console.setCursorShape(console::kBlockCursor);
}

LineEditor::Result LineEditor::edit() {
  for (;;) {
    const KeyPress key = readKey(screen_);
    if (key.character == 0) {
      switch (key.scanCode) {
        case kLeftScan:
          pos_ = std::max(pos_ - 1, 1);
          showCursor();
          break;
        case kRightScan:
          pos_ = std::min(pos_ + 1, capacity_ + 1);
          showCursor();
          break;
        case kInsertScan:
          insert_ = !insert_;
          screen_.console.setCursorShape(insert_ ? console::kBlockCursor : console::kUnderlineCursor);
          break;
        case kDeleteScan:
          deleteAt();
          break;
        default:
          break;
      }
      continue;
    }
    switch (key.character) {
      case kBackspaceCharacter:
        if (pos_ > 1) {
          --pos_;
          deleteAt();
        }
        break;
      case kEnterCharacter:
        return Result::kEnter;
      case kEscapeCharacter:
        close();
        return Result::kEscape;
      default:
        if (accepts_(key.character)) type(static_cast<char>(key.character));
        break;
    }
  }
}

void LineEditor::restart() {
  clearWindow(screen_, field_);
  std::fill(line_.begin(), line_.end(), ' ');
  pos_ = 1;
  lost_ = false;
  screen_.console.setCursorShape(console::kUnderlineCursor);
}

void LineEditor::close() {
  screen_.console.setCursorShape(console::kNoCursor);
  clearWindow(screen_, field_);
  clearWindow(screen_, screen_.layout.inputWindow);
}

}  // namespace ondrava::ui
