#pragma once

#include <termios.h>

#include <string>

namespace ondrava::console {

// What the crash handler needs to give the terminal back: the tty modes the
// shell had and the kept standard error.
struct TerminalRestore {
  termios shellModes{};
  int capturedStderr = -1;
  int realStderr = -1;
};

// The signal handlers of the curses terminal; one at a time. Interrupt,
// quit, termination and hang-up ask the program to end (a second one ends
// it at once); stop and continue are left to the key loop; every other
// signal whose default action ends the process restores the terminal and
// takes that course. Window size changes are handled here too, so curses
// installs no handler of its own. Every handler writes to a pipe, so a wait
// on it together with the keyboard ends at once.
class TerminalSignals {
 public:
  // Installed before curses starts, so that curses leaves these signals to us.
  explicit TerminalSignals(TerminalRestore restore);
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // The bytes that leave curses' screen modes, known once curses has read
  // the terminal's description.
  void setResetSequence(const std::string& bytes);

  int wakeFd() const;
  void drainWake() const;

  // The signal that asks the program to end, 0 while it may go on.
  int terminationSignal() const;
  // When the keyboard is gone for good: ends the run as a hang-up would.
  void requestTermination();
  // True once after a stop request (Ctrl+Z), a continue or a window size change.
  bool takeStopRequest();
  bool takeContinued();
  bool takeResized();

  // While an external program owns the terminal its Ctrl+C and Ctrl+Z are
  // its own business.
  void setSuspended(bool suspended);

  // Stops the process as the default action of SIGTSTP would; returns when
  // it is continued.
  void stopProcess();

 private:
  TerminalRestore restore_;
};

// Ends the process by the signal's default action, so that the caller sees
// the signal in the exit status; for one that does not end a process, exits
// with 128 + signal. Async-signal-safe.
[[noreturn]] void endBySignal(int signal);

}  // namespace ondrava::console
