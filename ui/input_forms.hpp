#pragma once

#include <span>
#include <string_view>

#include "console/terminal.hpp"
#include "text/fixed_text.hpp"
#include "ui/screen.hpp"

namespace ondrava::ui {

// Status of the forms.
inline constexpr int kAccepted = 0;
inline constexpr int kEscaped = 1;

// Reads exactly expectedCount numbers typed on one line after the prompt
// (code page 866). A refused line brings "Ошибка ввода. Повторите!!!" into
// the results window and is typed again. Returns kAccepted with
// values[0..expectedCount) filled and countRead set, or kEscaped.
int inputNumbers(Screen& screen, std::string_view prompt, int expectedCount, std::span<float> values, int& countRead);

// Reads a line of text into the caller's blank-padded text. kAccepted or
// kEscaped.
int inputText(Screen& screen, std::string_view prompt, std::span<char> text);

template <std::size_t N>
int inputText(Screen& screen, std::string_view prompt, text::FixedText<N>& text) {
  return inputText(screen, prompt, text.bytes());
}

// Status of the calculator entry.
inline constexpr int kCalculatorNumberAccepted = 1;
inline constexpr int kCalculatorNumberEscaped = 2;

// The calculator's number entry in its entry window, starting with the key
// the calculator passes in; further keys are read into `key`. On Esc value
// becomes previous.
int inputCalculatorNumber(Screen& screen, double previous, console::KeyPress& key, double& value);

}  // namespace ondrava::ui
