#include "app/external_programs.hpp"

#include <cstdlib>
#include <sstream>

#include "text/cp866.hpp"
#include "ui/key_codes.hpp"
#include "ui/screen_save.hpp"

namespace ondrava::app {
namespace {

constexpr int kShellPage = 3;

// A command from the environment, split at blanks as users write them
// ("emacs -nw"); no shell interprets it.
std::vector<std::string> commandFromEnvironment(const char* name) {
  std::vector<std::string> argv;
  if (const char* value = std::getenv(name)) {
    std::istringstream words(value);
    for (std::string word; words >> word;) argv.push_back(word);
  }
  return argv;
}

// The configured editor; where it does not exist on this system (the
// built-in name is a DOS program), the user's own.
void runEditor(const ui::Settings& settings, ChildProcesses& children) {
  const std::string configured = text::cp866ToUtf8(settings.editorProgram.trimmed());
  if (children.run({configured})) return;
  for (const char* variable : {"VISUAL", "EDITOR"}) {
    const auto argv = commandFromEnvironment(variable);
    if (!argv.empty() && children.run(argv)) return;
  }
  children.run({"vi"});
}

void runShell(ChildProcesses& children) {
  auto argv = commandFromEnvironment("SHELL");
  if (argv.empty() || !children.run({argv[0]})) children.run({"/bin/sh"});
}

}  // namespace

void runExternal(ui::Screen& screen, int scanCode, ChildProcesses& children) {
  auto& console = screen.console;
  ui::Window fullScreen;
  ui::defineWindow(fullScreen, 2, 2, 24, 79, 0, 7, 1, 1, 1, 1, console.activePage());
  const ui::Window saved = ui::saveVideoState(screen);
  if (scanCode == ui::kF4Scan) {
    const ui::CellBuffer copy = ui::saveScreenRect(screen, fullScreen);
    screen.terminal.suspend(false);
    runEditor(screen.settings, children);
    screen.terminal.resume();
    ui::restoreScreenRect(screen, fullScreen, copy);
  } else if (scanCode == ui::kF5Scan) {
    console.setActivePage(kShellPage);
    console.setBackground(1);
    console.setWindow(1, 1, 25, 80);
    console.clearScreen();
    console.setTextColour(7);
    console.setCursor(1, 1);
    console.write(text::toCp866("Для возврата наберите команду Еxit."));
    console.setCursor(2, 1);  // the shell's prompt on a line of its own
    console.setCursorShape(console::kBlockCursor);
    console.setVisualPage(kShellPage);
    screen.terminal.present(console);
    screen.terminal.suspend(true);
    runShell(children);
    screen.terminal.resume();
  }
  ui::restoreVideoState(screen, saved);
}

}  // namespace ondrava::app
