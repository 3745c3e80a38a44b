#include <clocale>
#include <exception>
#include <iostream>

#include "app/child_process.hpp"
#include "app/program.hpp"
#include "console/console.hpp"
#include "console/curses_terminal.hpp"

int main() {
  using namespace ondrava;
  std::setlocale(LC_ALL, "");
  app::writeBanner(std::cout);
  ui::ProgramExit end{0, false};
  try {
    console::Console console;
    console::CursesTerminal terminal;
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
  if (!end.interrupted) std::cout << app::kClosingLine << std::endl;
  return end.status;
}
