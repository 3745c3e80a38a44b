#pragma once

#include "ui/screen.hpp"

namespace ondrava::ui {

// Throws ProgramExit when the terminal asks the program to end.
void endIfTerminationRequested(Screen& screen);

// Waits for the next key and returns it. The display is brought up to date
// before waiting. Throws ProgramExit when the terminal asks the program to
// end.
KeyPress readKey(Screen& screen);

// Shows the time of day in the clock window until a key is waiting; the key
// stays for the next readKey. Blocks between the seconds.
void waitForKey(Screen& screen, const Window& clockWindow);

// True when a key is waiting; the key is not taken.
bool keyAvailable(Screen& screen);

// Throws away the keys typed ahead.
void flushKeyboard(Screen& screen);

// Returns after n hundredths of a second; n <= 0 returns at once.
void delayHundredths(Screen& screen, int n);

}  // namespace ondrava::ui
