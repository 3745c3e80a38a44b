#pragma once

#include <span>
#include <string_view>

#include "ui/screen.hpp"

namespace ondrava::ui {

// Keeps a result shown in the screen's journal, if there is one. The
// journal's first failure is a line under the result, with a beep.
void keepInJournal(Screen& screen, std::string_view itemName, std::span<const MessageLine> lines);

}  // namespace ondrava::ui
