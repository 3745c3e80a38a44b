#pragma once

#include <optional>

#include "console/console.hpp"
#include "console/terminal.hpp"
#include "ui/hot_keys.hpp"
#include "ui/message_lines.hpp"
#include "ui/result_journal.hpp"
#include "ui/settings.hpp"
#include "ui/window.hpp"

namespace ondrava::ui {

using console::KeyPress;

// What every screen function gets first: the display, the keyboard, the
// settings in force, the program windows and the shared message buffer.
struct Screen {
  Screen(console::Console& console, console::Terminal& terminal, HotKeys& hotKeys, const Settings& settings)
      : console(console), terminal(terminal), hotKeys(hotKeys), settings(settings), layout(defineScreenLayout()) {}

  console::Console& console;
  console::Terminal& terminal;
  HotKeys& hotKeys;
  const Settings& settings;
  ScreenLayout layout;
  MessageLines messageLines;
  // A key taken from the terminal by keyAvailable and not yet read.
  std::optional<KeyPress> pendingKey;
  // Where the results shown are kept too; none unless the user asked.
  ResultJournal* journal = nullptr;
};

}  // namespace ondrava::ui
