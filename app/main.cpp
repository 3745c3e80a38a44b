#include <exception>
#include <iostream>

#include "app/child_process.hpp"
#include "app/program.hpp"
#include "console/console.hpp"
#include "console/curses_signals.hpp"
#include "console/curses_terminal.hpp"
#include "text/locale_encoding.hpp"

int main() {
  using namespace ondrava;
  text::useEnvironmentLocale();
  app::writeBanner(std::cout);
  ui::ProgramExit end{0, 0};
  bool screenCleared = false;
  try {
    console::Console console;
    console::CursesTerminal terminal;
    screenCleared = !terminal.keepsUserScreen();
    app::PosixChildProcesses children;
    app::Program program(console, terminal, children);
    program.setStartupNotice(terminal.startupNotice());
    program.run();
  } catch (const ui::ProgramExit& exit) {
    end = exit;
  } catch (const std::exception& error) {
    // The terminal is restored by now.
    std::cerr << "ondrava: " << error.what() << '\n';
    return 1;
  }
  // An interrupted run ends as the signal would have ended it.
  if (end.signal != 0) console::endBySignal(end.signal);
  // Where the program's screen was cleared away the banner comes back, as
  // the user would see it above the closing line elsewhere.
  if (screenCleared) app::writeBanner(std::cout);
  app::writeClosingLine(std::cout);
  return end.status;
}
