#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "console/terminal.hpp"
#include "text/fixed_text.hpp"
#include "ui/message_lines.hpp"
#include "ui/screen.hpp"

namespace ondrava::ui {

// How a form ended.
enum class FormStatus { accepted, escaped };

// The keys that start a number entry in the calculator: those a number is
// typed with.
bool startsCalculatorNumber(int character);

// Why a caller refuses values that read as numbers (a latitude beyond the
// pole, say): the lines of its message, none for values it accepts. An
// empty check accepts every number.
using NumberCheck = std::function<ResultLines(std::span<const float> values)>;

// Reads exactly expectedCount numbers typed on one line after the prompt
// (code page 866). A refused line brings "Ошибка ввода. Повторите!!!" (or
// the check's message) into the results window and is typed again. Returns accepted with
// values[0..expectedCount) filled and countRead set, or escaped.
FormStatus inputNumbers(Screen& screen, std::string_view prompt, int expectedCount, std::span<float> values,
                        int& countRead, const NumberCheck& acceptable = {});

// Reads a line of text into the caller's blank-padded text. `whole`, when
// given, tells whether the text holds every character typed: a full field
// refuses more, and insert mode pushes its last character out.
FormStatus inputText(Screen& screen, std::string_view prompt, std::span<char> text, bool* whole = nullptr);

template <std::size_t N>
FormStatus inputText(Screen& screen, std::string_view prompt, text::FixedText<N>& text, bool* whole = nullptr) {
  return inputText(screen, prompt, text.bytes(), whole);
}

// The calculator's number entry in its entry window, starting with the key
// the calculator passes in; further keys are read into `key`. On Esc value
// becomes previous.
FormStatus inputCalculatorNumber(Screen& screen, double previous, console::KeyPress& key, double& value);

}  // namespace ondrava::ui
