/*
 * Owns the state of an interactive run and takes it from the first drawing to the exit. The
 * constructor ties the menu lines to their actions and hands this object to the screen as its hot
 * key handler. run() saves the display state, draws the page, shows the information window and
 * loops in the main menu; when the loop returns, exitProgram() restores that state and throws. The
 * calculator and the station session are members, so they outlast single menu calls.
 */
#include "app/program.hpp"

#include <algorithm>
#include <array>

#include "app/external_programs.hpp"
#include "app/main_screen.hpp"
#include "app/settings_screen.hpp"
#include "mathematics/mathematics_menu.hpp"
#include "oceanology/oceanology_menu.hpp"
#include "text/cp866.hpp"
#include "text/locale_encoding.hpp"
#include "ui/drawing.hpp"
#include "ui/help_viewer.hpp"
#include "ui/key_codes.hpp"
#include "ui/keyboard.hpp"
#include "ui/screen_save.hpp"
#include "ui/version.hpp"
#include "units/unit_conversion_menu.hpp"

namespace ondrava::app {
namespace {

// The locale conversion is fed CP866, so the UTF-8 literals take that step first.
std::string onUsersScreen(std::string_view utf8) { return text::toLocaleEncoding(text::toCp866(utf8)); }

}  // namespace

void writeBanner(std::ostream& out) {
  out << onUsersScreen("Ондрава " ONDRAVA_VERSION ": океанологические расчеты") << '\n'
      << onUsersScreen("Экранная библиотека окон и меню, версия " ONDRAVA_VERSION) << '\n';
  out.flush();
}

void writeClosingLine(std::ostream& out, std::string_view following) {
  out << onUsersScreen(kClosingLine) << '\n';
  if (!following.empty()) out << onUsersScreen(following) << '\n';
  out.flush();
}

// screen_ is built from settings_, so settings_ must stay declared before it. The actions capture
// this, which ties them to the object's address: a copied or moved Program would still act on the
// old one.
Program::Program(console::Console& console, console::Terminal& terminal, ChildProcesses& children,
                 const ui::Settings& settings)
    : children_(children),
      settings_(settings),
      screen_(console, terminal, *this, settings_),
      mainItems_{{
          {ui::MenuItem::fromUtf8("Математика"), [this] { mathematics::mathematicsMenu(screen_); }},
          {ui::MenuItem::fromUtf8("Настройка"), [this] { showSettings(screen_); }},
          {ui::MenuItem::fromUtf8("Океанология"), [this] { oceanology::oceanologyMenu(screen_, stationSession_); }},
          {ui::MenuItem::fromUtf8("Перевод единиц"), [this] { units::unitConversionMenu(screen_); }},
      }} {
  // The menu gets only the texts, in the order of mainItems_, so that the number of a chosen line
  // also finds its action.
  std::ranges::transform(mainItems_, mainTexts_.begin(), &MainItem::text);
  mainMenu_.window = screen_.layout.functionsWindow;
  mainMenu_.items = mainTexts_;
  mainMenu_.count = static_cast<int>(mainTexts_.size());
  mainMenu_.title = text::toCp866("Функции");
}

void Program::drawMainScreen() {
  auto& console = screen_.console;
  console.setActivePage(ui::kProgramPage);
  console.setWindow(1, 1, 25, 80);
  console.setBackground(0);
  console.setTextColour(7);
  console.clearScreen();
  console.setCursorShape(console::kNoCursor);
  drawTitleLine(screen_);
  drawStatusLine(screen_);
  ui::drawMenu(screen_, mainMenu_);
  ui::drawFrame(screen_, screen_.layout.resultsWindow, text::toCp866("Результаты"));
  ui::clearWindow(screen_, screen_.layout.resultsWindow);
  ui::drawFrame(screen_, screen_.layout.inputWindow, text::toCp866("Ввод"));
  ui::clearWindow(screen_, screen_.layout.inputWindow);
  // Comes last, so a page not yet visible appears complete.
  console.setVisualPage(ui::kProgramPage);
}

void Program::run() {
  // Must precede the first drawing, as exitProgram() puts this state back.
  startState_ = ui::saveVideoState(screen_);
  drawMainScreen();
  // Has to follow drawMainScreen(), which clears the input window.
  if (!startupNotice_.empty()) {
    ui::selectWindow(screen_, screen_.layout.inputWindow);
    screen_.console.write(text::toCp866(startupNotice_));
  }
  ui::showHelp(screen_, screen_.layout.helpWindow, text::toCp866("Информация"));
  ui::MenuKeys keys;
  keys.calculatorPanel = true;
  keys.escapeEndsProgram = true;
  ui::runMenuLoop(
      screen_, mainMenu_, keys, [this](int item) { runMainItem(item); },
      [this](const ui::KeyPress& key) {
        // A zero character marks a key without a text character; testing it keeps a typed
        // character from being taken for F7.
        if (key.character == 0 && key.scanCode == ui::kF7Scan) showSettings(screen_);
      });
  exitProgram(screen_);
}

void Program::runMainItem(int item) {
  // Items count from 1: item 2 reads index 1, the settings. Item 0 wraps to a huge index and, like
  // item 5, makes at() throw std::out_of_range.
  if (const auto& action = mainItems_.at(static_cast<std::size_t>(item - 1)).action) action();
}

// Shows the farewell for 120 hundredths, 1.2 seconds, then leaves by exception, so a call from
// deep inside nested menus unwinds them all up to main(). startState_ holds the state to restore
// only once run() has saved it.
void Program::exitProgram(ui::Screen& screen) {
  auto& console = screen.console;
  console.setBackground(0);
  console.setTextColour(7);
  console.setWindow(1, 1, 25, 80);
  console.clearScreen();
  console.setCursor(1, 1);
  console.write(text::toCp866(" Спасибо за работу! Good luck!"));
  ui::delayHundredths(screen, 120);
  ui::restoreVideoState(screen, startState_);
  throw ui::ProgramExit{0, 0};
}

// The namespace is needed: unqualified, the name would find this member instead of the free
// function.
void Program::runExternal(ui::Screen& screen, int scanCode) { app::runExternal(screen, scanCode, children_); }

void Program::runCalculator(ui::Screen& screen) { calculator::runCalculator(screen, calculator_); }

void Program::showCalculatorPanel(ui::Screen& screen) {
  const auto& window = screen.layout.calculatorPanelWindow;
  const ui::CellBuffer under = ui::saveScreenRect(screen, window);
  ui::drawFrame(screen, window, text::toCp866("Калькулятор"));
  ui::clearWindow(screen, window);
  // Keys other than Escape are read and dropped.
  for (;;) {
    ui::waitForKey(screen, screen.layout.clockWindow);
    if (ui::readKey(screen).character == ui::kEscapeCharacter) break;
  }
  ui::restoreScreenRect(screen, window, under);
}

}  // namespace ondrava::app
