#pragma once

namespace ondrava::ui {

struct Screen;

// The actions every menu reaches but that live above the toolkit: the
// program supplies them.
class HotKeys {
 public:
  virtual ~HotKeys() = default;
  // The exit sequence; ends the run by throwing ProgramExit.
  [[noreturn]] virtual void exitProgram(Screen& screen) = 0;
  // F4 (editor) and F5 (shell).
  virtual void runExternal(Screen& screen, int scanCode) = 0;
  // F6 in the submenus.
  virtual void runCalculator(Screen& screen) = 0;
  // F6 in the main menu and the settings screen.
  virtual void showCalculatorPanel(Screen& screen) = 0;
};

// Ends the run: thrown by the exit sequence, and when the terminal asks the
// program to end; caught only by the program entry. A run ended by a signal
// (SIGHUP for a terminal that went away) ends the process by that signal.
struct ProgramExit {
  int status = 0;
  int signal = 0;
};

}  // namespace ondrava::ui
