#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/colours.hpp"
#include "tests/support/screen_fixture.hpp"
#include "text/cp866.hpp"
#include "ui/drawing.hpp"
#include "ui/result_journal.hpp"

namespace ondrava::testing {

// The result blocks handed to the journal, in UTF-8 without trailing blanks.
struct RecordingJournal final : ui::ResultJournal {
  struct Block {
    std::string item;
    std::vector<std::string> lines;
  };

  std::string record(std::string_view itemName, std::span<const ui::MessageLine> lines) override {
    Block block{text::screenToUtf8(itemName), {}};
    for (const auto& line : lines) block.lines.push_back(text::screenToUtf8(line.trimmed()));
    blocks.push_back(std::move(block));
    return {};
  }

  std::vector<Block> blocks;
};

// A menu of the program on the main screen's windows, driven by the keys of
// the script until it runs out (or the menu is left), keeping a journal.
struct MenuFixture : ScreenFixture {
  MenuFixture() {
    screen.journal = &journal;
    ui::drawFrame(screen, screen.layout.resultsWindow, "");
    ui::clearWindow(screen, screen.layout.resultsWindow);
    ui::clearWindow(screen, screen.layout.inputWindow);
  }

  // Down to item `item` of the menu shown, then Enter.
  void choose(int item) {
    for (int i = 1; i < item; ++i) terminal.pressKey(testing::keys::kDown);
    terminal.pressKey(testing::keys::kEnter);
  }

  // True when the menu returned, false when the script ran out.
  static bool runs(const std::function<void()>& menu) {
    try {
      menu();
      return true;
    } catch (const testing::ScriptExhausted&) {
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

  RecordingJournal journal;
};

}  // namespace ondrava::testing
