#pragma once

#include <optional>
#include <string_view>

#include "text/fixed_text.hpp"
#include "ui/screen.hpp"

namespace ondrava::ui {

// A file name as typed, in code page 866.
using FileName = text::FixedText<70>;

// Asks after the prompt (UTF-8) for a file name until one fits the field:
// a longer one, cut, would name another file, so it is refused with a
// message and asked again. Nothing on Esc.
std::optional<FileName> inputFileName(Screen& screen, std::string_view prompt);

// Asks after the prompt (UTF-8) for the name of an existing file until one
// is given, telling "Файл ... не найден." with the bell for every other
// name; the name found is echoed after `echo` (UTF-8). Nothing on Esc.
std::optional<FileName> askInputFile(Screen& screen, std::string_view prompt, std::string_view echo);

}  // namespace ondrava::ui
