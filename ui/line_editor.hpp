#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "ui/screen.hpp"

namespace ondrava::ui {

// The one-line editor of the input forms: Left, Right, Insert, Delete,
// Backspace, typing in overwrite or insert mode, Enter and Esc. It edits the
// caller's blank-padded line in place, in a field window that starts right
// after the prompt in the input window.
class LineEditor {
 public:
  enum class Result { kEnter, kEscape };
  using Accepts = std::function<bool(int character)>;

  // Opens the form: blanks the line, writes the prompt (code page 866) into
  // the input window and puts the underline cursor at the start of the
  // field.
  LineEditor(Screen& screen, std::string_view prompt, std::span<char> line, Accepts accepts);

  // Reads keys until Enter or Esc. Esc hides the cursor and clears the
  // field and the input window.
  Result edit();

  // After a refused line: the field is cleared, the line blanked and the
  // cursor back at its start; insert mode keeps its state.
  void restart();

  // The form ends: no cursor, field and input window cleared.
  void close();

  std::string_view text() const { return {line_.data(), line_.size()}; }

  // True when a character typed did not find room since the form opened
  // or restarted: refused at the end of a full field, or pushed out of it
  // in insert mode. The text is then not what was typed.
  bool lostCharacters() const { return lost_; }

 private:
  int usedLength() const;
  void showCursor();
  void rewrite(int from, int to);
  void deleteAt();
  void type(char character);

  Screen& screen_;
  std::span<char> line_;
  Accepts accepts_;
  Window field_;
  int capacity_ = 0;  // characters the field can show without scrolling
  int pos_ = 1;
  bool insert_ = false;
  bool lost_ = false;
};

}  // namespace ondrava::ui
