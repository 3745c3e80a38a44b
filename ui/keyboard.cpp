/*
 * Takes keys from the terminal through the single slot screen.pendingKey. fetchKey fills the slot,
 * keyAvailable looks at it, and readKey and flushKeyboard empty it, so a key noticed during a wait
 * is still there for the next readKey. When the terminal has no key to give and reports a signal,
 * the call ends by throwing ProgramExit.
 */
#include "ui/keyboard.hpp"

#include <string>

#include "text/number_format.hpp"
#include "ui/drawing.hpp"

namespace ondrava::ui {
namespace {

// Fills screen.pendingKey from the terminal, waiting at most timeoutMs.
bool fetchKey(Screen& screen, int timeoutMs) {
  if (screen.pendingKey) return true;
  screen.pendingKey = screen.terminal.readKey(timeoutMs);
  // Keys already waiting are delivered before a request to end is looked at.
  if (!screen.pendingKey) endIfTerminationRequested(screen);
  return screen.pendingKey.has_value();
}

}  // namespace

void endIfTerminationRequested(Screen& screen) {
  if (const int signal = screen.terminal.terminationSignal(); signal != 0) throw ProgramExit{1, signal};
}

bool keyAvailable(Screen& screen) { return fetchKey(screen, 0); }

KeyPress readKey(Screen& screen) {
  // Typed-ahead keys are taken without presenting each intermediate screen.
  if (!keyAvailable(screen)) {
    screen.terminal.present(screen.console);
    while (!fetchKey(screen, -1)) {
    }
  }
  const KeyPress key = *screen.pendingKey;
  screen.pendingKey.reset();
  return key;
}

void waitForKey(Screen& screen, const Window& clockWindow) {
  auto& console = screen.console;
  console.setCursorShape(console::kNoCursor);
  selectWindow(screen, clockWindow);
  while (!keyAvailable(screen)) {
    // The hundredths set the wait at the end of this pass: at 37 it is 630 ms, so the next pass
    // falls into a new second.
    const auto time = screen.terminal.timeOfDay();
    const std::string clock = text::formatI(time.hours, 2, 2) + ":" + text::formatI(time.minutes, 2, 2) + ":" +
                              text::formatI(time.seconds, 2, 2) + " ";
    console.setCursor(1, 1);
    console.write(clock);
    screen.terminal.present(console);
    // Sleep in the terminal until the next second begins or a key arrives.
    fetchKey(screen, 1000 - time.hundredths * 10);
  }
}

void flushKeyboard(Screen& screen) {
  screen.pendingKey.reset();
  while (keyAvailable(screen)) screen.pendingKey.reset();
}

void delayHundredths(Screen& screen, int n) {
  if (n <= 0) return;
  // Without this, changes drawn since the last present would not be on the display during the
  // pause.
  screen.terminal.present(screen.console);
  screen.terminal.sleepHundredths(n);
}

}  // namespace ondrava::ui
