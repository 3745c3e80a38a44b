#pragma once

#include <string>
#include <vector>

#include "oceanology/oceanology_menu.hpp"
#include "tests/support/screen_fixture.hpp"
#include "text/cp866.hpp"
#include "ui/drawing.hpp"

namespace ondrava::oceanology {

using namespace console::keys;

// The Oceanology menu on the main screen's windows, driven by keys until the
// script runs out (or the menu is left).
struct OceanologyFixture : testing::ScreenFixture {
  OceanologyFixture() {
    ui::drawFrame(screen, screen.layout.resultsWindow, "");
    ui::clearWindow(screen, screen.layout.resultsWindow);
    ui::clearWindow(screen, screen.layout.inputWindow);
  }

  // Opens item `item` of group `group` and types each line with Enter.
  void compute(int group, int item, const std::vector<std::string>& lines) {
    open(group, item);
    for (const auto& line : lines) {
      terminal.type(line);
      terminal.pressKey(kEnter);
    }
    run();
  }

  void open(int group, int item) {
    for (int i = 1; i < group; ++i) terminal.pressKey(kDown);
    terminal.pressKey(kEnter);
    for (int i = 1; i < item; ++i) terminal.pressKey(kDown);
    terminal.pressKey(kEnter);
  }

  // Returns true when the menu returned, false when the script ran out.
  bool run() {
    try {
      oceanologyMenu(screen, stationSession);
      return true;
    } catch (const console::ScriptExhausted&) {
      return false;
    }
  }

  // The last n rows of the results window, top first.
  std::vector<std::string> results(int n) const {
    std::vector<std::string> rows;
    for (int r = 21 - n; r <= 20; ++r) rows.push_back(row(r, 30, 79));
    return rows;
  }
  std::string input() const { return row(23, 2, 79); }

  stations::StationSession stationSession;
};

}  // namespace ondrava::oceanology
