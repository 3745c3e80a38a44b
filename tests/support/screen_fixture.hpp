#pragma once

#include <vector>

#include "tests/support/screen_reader.hpp"
#include "tests/support/scripted_terminal.hpp"
#include "ui/screen.hpp"

namespace ondrava::testing {

// Hot keys that only record which were pressed; Alt+Q ends the run as the
// program's exit sequence does.
class RecordingHotKeys final : public ui::HotKeys {
 public:
  [[noreturn]] void exitProgram(ui::Screen&) override { throw ui::ProgramExit{0, 0}; }
  void runExternal(ui::Screen&, int scanCode) override { externals.push_back(scanCode); }
  void runCalculator(ui::Screen&) override { ++calculators; }
  void showCalculatorPanel(ui::Screen&) override { ++panels; }

  std::vector<int> externals;
  int calculators = 0;
  int panels = 0;
};

// The settings the scenarios are written for; a test changes a field of
// its fixture's copy before it runs.
inline constexpr ui::Settings kScenarioSettings{
    .soundSpeedFormula = 1,
    .glassExpansionCoefficient = 6300,
    .lapseRateFormula = 1,
    .mixingMode = 2,
    .mixingWaterMassCount = 2,
    .stationFormat = 1,
    .editorProgram = text::FixedText<70>::fromUtf8("qedit.exe"),
    .maxLevels = 500,
};

// A screen on the scripted terminal, writing the program's page.
struct ScreenFixture {
  ScreenFixture() { console.setActivePage(ui::kProgramPage); }

  std::string row(int r, int from = 1, int to = 80) const { return screenRow(console, ui::kProgramPage, r, from, to); }
  std::uint8_t attribute(int r, int c) const { return console.memory().attribute(ui::kProgramPage, r, c); }
  std::string dump() const { return screenDump(console, ui::kProgramPage); }

  console::Console console;
  testing::ScriptedTerminal terminal;
  RecordingHotKeys hotKeys;
  ui::Settings settings = kScenarioSettings;
  ui::Screen screen{console, terminal, hotKeys, settings};
};

}  // namespace ondrava::testing
