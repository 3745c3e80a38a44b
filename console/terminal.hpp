#pragma once

#include <optional>

namespace ondrava::console {

class Console;

// A key as the keyboard reports it: scan code and code page 866 character,
// the character 0 for keys without one.
struct KeyPress {
  int scanCode = 0;
  int character = 0;
  bool operator==(const KeyPress&) const = default;
};

struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;
};

// The one platform interface of the program: shows the display, reads the
// keyboard, tells the time.
class Terminal {
 public:
  virtual ~Terminal() = default;

  // Shows the console's shown page and its cursor.
  virtual void present(const Console& console) = 0;

  // The next key, waiting at most timeoutMs milliseconds (a negative value
  // waits without limit). Empty when the time ran out or when the program
  // has been asked to end (see terminationSignal).
  virtual std::optional<KeyPress> readKey(int timeoutMs) = 0;

  virtual TimeOfDay timeOfDay() = 0;

  // Sleeps, without using the processor.
  virtual void sleepHundredths(int n) = 0;

  virtual void bell() = 0;

  // Hands the real terminal to an external program and takes it back.
  // With keepAlternateScreen the program's screen stays aside (a shell on
  // page 3); without it the user's own screen is shown (an editor).
  virtual void suspend(bool keepAlternateScreen) = 0;
  virtual void resume() = 0;

  // The signal that asks the program to end once a hang-up, interrupt or
  // termination signal has arrived (SIGHUP also when the terminal has gone
  // away); 0 while the program may go on.
  virtual int terminationSignal() const = 0;
};

}  // namespace ondrava::console
