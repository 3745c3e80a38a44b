#pragma once

#include <string_view>
#include <vector>

#include "text/fixed_text.hpp"
#include "ui/screen.hpp"

namespace ondrava::ui {

using HelpLine = text::FixedText<75>;

// The lines of the help text of a topic (code page 866, trailing blanks
// ignored); empty for a topic without one.
std::vector<HelpLine> helpText(std::string_view topic);

// Shows the topic's text framed in the window over the screen, scrolling
// with Up and Down, until Esc; the screen under it comes back. A topic
// without text shows nothing and reads no key.
void showHelp(Screen& screen, const Window& window, std::string_view topic);

}  // namespace ondrava::ui
