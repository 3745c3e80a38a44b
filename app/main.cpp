#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "app/built_in_settings.hpp"
#include "app/child_process.hpp"
#include "app/command_line.hpp"
#include "app/file_journal.hpp"
#include "app/program.hpp"
#include "app/run_command.hpp"
#include "console/console.hpp"
#include "console/curses_signals.hpp"
#include "console/curses_terminal.hpp"
#include "text/locale_encoding.hpp"

namespace {

// A standard descriptor left closed by whoever started the program would be
// the next file opened: the table would get the messages meant for
// standard error. So each closed one is opened on /dev/null first, for
// reading: an input there is empty, and writing fails as on a closed one.
void openClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int opened = ::open("/dev/null", O_RDONLY);
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
}

}  // namespace

// Outside the screen only lack of memory throws, and std::terminate reports it.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  using namespace ondrava;
  openClosedStandardDescriptors();
  text::useEnvironmentLocale();
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const app::Command command = app::parseCommandLine(arguments, app::kSettings);
  if (!std::holds_alternative<app::InteractiveCommand>(command)) {
    std::ios::sync_with_stdio(false);  // standard input may be a whole archive
    return app::runCommand(command);
  }
  const std::string& journalPath = std::get<app::InteractiveCommand>(command).journal;
  std::optional<app::FileJournal> journal;
  std::string journalNotice;
  if (!journalPath.empty()) {
    journal.emplace(journalPath);
    if (journal->openError() != 0) {
      journalNotice = "Журнал " + journalPath + " не пишется: " + std::strerror(journal->openError()) + ".";
      journal.reset();
    }
  }
  app::writeBanner(std::cout);
  ui::ProgramExit end{0, 0};
  bool screenCleared = false;
  try {
    console::Console console;
    console::CursesTerminal terminal;
    screenCleared = !terminal.keepsUserScreen();
    app::PosixChildProcesses children;
    app::Program program(console, terminal, children);
    program.addStartupNotice(terminal.startupNotice());
    program.addStartupNotice(journalNotice);
    if (journal) program.setJournal(&*journal);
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
  std::string journalEnd;
  if (journal && journal->writeError() != 0) {
    journalEnd = "Журнал " + journalPath + " неполон: " + std::strerror(journal->writeError()) + ".";
  }
  app::writeClosingLine(std::cout, journalEnd);
  return end.status;
}
