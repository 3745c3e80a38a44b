#pragma once

#include <string>
#include <vector>

#include "oceanology/oceanology_menu.hpp"
#include "tests/support/menu_fixture.hpp"
#include "text/cp866.hpp"

namespace ondrava::oceanology {

using namespace testing::keys;

// The Oceanology menu on the main screen's windows, driven by keys until the
// script runs out (or the menu is left).
struct OceanologyFixture : testing::MenuFixture {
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
    choose(group);
    choose(item);
  }

  // Returns true when the menu returned, false when the script ran out.
  bool run() {
    return runs([this] { oceanologyMenu(screen, stationSession); });
  }

  stations::StationSession stationSession;
};

}  // namespace ondrava::oceanology
