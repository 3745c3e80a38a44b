/*
 * Loads the terminfo entry of the terminal on standard output and throws unless it exists and has
 * a string for placing the cursor. The entry serves this check alone and is freed before the
 * function returns or complains about the cursor.
 */
#include "console/terminal_type.hpp"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace ondrava::console {

void requireFullScreenTerminal() {
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) {
    throw std::runtime_error(status == 0 ? "curses does not know this terminal type"
                                         : "no terminal description (terminfo) is installed");
  }
  const char* moveCursor = tigetstr("cup");
  // NOLINTNEXTLINE(performance-no-int-to-ptr): terminfo's "absent" value
  const bool addressable = moveCursor != nullptr && moveCursor != reinterpret_cast<const char*>(-1);
  // moveCursor may point into this entry, so it is judged above, before the memory goes.
  del_curterm(cur_term);
  if (addressable) return;
  const char* type = std::getenv("TERM");
  throw std::runtime_error(std::string("the terminal type \"") + (type != nullptr ? type : "") +
                           "\" cannot place the cursor, which the full screen needs; start the program in a "
                           "terminal emulator such as xterm (TERM=xterm-256color)");
}

}  // namespace ondrava::console
