#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console/colours.hpp"
#include "tests/support/screen_fixture.hpp"
#include "ui/drawing.hpp"

namespace ondrava::testing {

// A menu of the program on the main screen's windows, driven by the keys of
// the script until it runs out (or the menu is left).
struct MenuFixture : ScreenFixture {
  MenuFixture() {
    ui::drawFrame(screen, screen.layout.resultsWindow, "");
    ui::clearWindow(screen, screen.layout.resultsWindow);
    ui::clearWindow(screen, screen.layout.inputWindow);
  }

  // Down to item `item` of the menu shown, then Enter.
  void choose(int item) {
    for (int i = 1; i < item; ++i) terminal.pressKey(console::keys::kDown);
    terminal.pressKey(console::keys::kEnter);
  }

  // True when the menu returned, false when the script ran out.
  static bool runs(const std::function<void()>& menu) {
    try {
      menu();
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

  // True when row r of the functions window shows the highlight.
  bool highlighted(int r) const { return attribute(r, 2) == console::makeAttribute(15, 1); }
};

}  // namespace ondrava::testing
