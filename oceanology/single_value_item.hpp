#pragma once

#include <array>
#include <string_view>

#include "ui/drawing.hpp"
#include "ui/message_lines.hpp"
#include "ui/screen.hpp"

namespace ondrava::oceanology {

// The typed values x1..x4 of a form, in prompt order.
using InputValues = std::array<float, 4>;

// An item that asks for one line of numbers, computes and shows a few
// result lines, and asks again until Esc.
struct SingleValueItem {
  std::string_view prompt;  // UTF-8
  int fieldCount;
  // Writes result lines 1..k into lines and returns k. itemText is the
  // item's own menu text.
  int (*compute)(const InputValues& x, const ui::MenuItem& itemText, ui::MessageLines& lines);
};

// The cycle: prompt, compute, show the lines under a separator, again.
void runSingleValueItem(ui::Screen& screen, const SingleValueItem& item, const ui::MenuItem& itemText);

}  // namespace ondrava::oceanology
