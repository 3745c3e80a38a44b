#pragma once

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/built_in_settings.hpp"
#include "app/child_process.hpp"
#include "calculator/calculator.hpp"
#include "stations/station.hpp"
#include "ui/menu.hpp"
#include "ui/screen.hpp"

namespace ondrava::app {

// Writes the two start-up banner lines to the user's own screen, in the
// locale's character set.
void writeBanner(std::ostream& out);

// The line printed on the user's screen after a normal end, and the line
// (UTF-8) that follows it when one is given, such as a journal's failure.
inline constexpr const char* kClosingLine = "Нормальное завершение программы.";
void writeClosingLine(std::ostream& out, std::string_view following = {});

// The whole run of the program on a console and a terminal: start-up, the
// main menu loop and the exit sequence. The run ends by throwing
// ui::ProgramExit.
class Program final : public ui::HotKeys {
 public:
  // External programs (F4, F5) run through children; the settings hold for
  // the whole run.
  Program(console::Console& console, console::Terminal& terminal, ChildProcesses& children,
          const ui::Settings& settings = kSettings);

  // A line (UTF-8) shown in the input window from the start, where the
  // information window leaves it visible; notices added later follow the
  // earlier ones, and an empty one is left out.
  void addStartupNotice(const std::string& utf8) {
    if (utf8.empty()) return;
    if (!startupNotice_.empty()) startupNotice_ += "  ";
    startupNotice_ += utf8;
  }

  // Every result block shown is kept there too.
  void setJournal(ui::ResultJournal* journal) { screen_.journal = journal; }

  [[noreturn]] void run();

  ui::Screen& screen() { return screen_; }

  [[noreturn]] void exitProgram(ui::Screen& screen) override;
  void runExternal(ui::Screen& screen, int scanCode) override;
  void runCalculator(ui::Screen& screen) override;
  void showCalculatorPanel(ui::Screen& screen) override;

 private:
  // A line of the main menu and what Enter does there.
  struct MainItem {
    ui::MenuItem text;
    std::function<void()> action;
  };

  void drawMainScreen();
  void runMainItem(int item);

  ChildProcesses& children_;
  const ui::Settings settings_;
  ui::Screen screen_;
  stations::StationSession stationSession_;
  std::array<MainItem, 4> mainItems_;
  std::array<ui::MenuItem, 4> mainTexts_;
  ui::Window startState_;
  ui::Menu mainMenu_;
  // Its memory, angle mode and highlighted key last for the whole run.
  calculator::Calculator calculator_;
  std::string startupNotice_;
};

}  // namespace ondrava::app
