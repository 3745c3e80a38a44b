/*
 * Shows the two menu levels of the section: the groups, then the items of the chosen group. Both
 * copy the texts into a local vector, draw a menu over them and stay in the menu loop; choosing a
 * group opens its item menu, and choosing an item runs it with the same station session.
 */
#include "oceanology/oceanology_menu.hpp"

#include <algorithm>
#include <vector>

#include "oceanology/item_dispatch.hpp"
#include "text/cp866.hpp"
#include "ui/menu.hpp"

namespace ondrava::oceanology {
namespace {

const std::string& title() {
  static const std::string text = text::toCp866("Океанология");
  return text;
}

// A menu over the texts, starting on its first line.
ui::Menu menuOf(const ui::Screen& screen, std::span<const ui::MenuItem> texts) {
  ui::Menu menu;
  menu.window = screen.layout.functionsWindow;
  // A span does not own its elements, so the caller's vector must outlive the menu loop.
  menu.items = texts;
  menu.count = static_cast<int>(texts.size());
  menu.title = title();
  return menu;
}

}  // namespace

void oceanologyMenu(ui::Screen& screen, stations::StationSession& stationSession) {
  const auto groups = oceanologyGroups();
  std::vector<ui::MenuItem> texts(groups.size());
  std::ranges::transform(groups, texts.begin(), &Group::text);
  ui::Menu menu = menuOf(screen, texts);
  ui::drawMenu(screen, menu);
  // The loop reports lines counted from 1, hence the - 1 in the index.
  ui::runMenuLoop(screen, menu, ui::MenuKeys{},
                  [&](int group) { oceanologyItemMenu(screen, groups[group - 1], stationSession); });
}

void oceanologyItemMenu(ui::Screen& screen, const Group& group, stations::StationSession& stationSession) {
  std::vector<ui::MenuItem> texts(group.items.size());
  std::ranges::transform(group.items, texts.begin(), &Item::text);
  ui::Menu menu = menuOf(screen, texts);
  ui::drawMenu(screen, menu);
  ui::MenuKeys keys;
  // F1 help is switched on for the item menus; the group menu keeps the default keys.
  keys.helpOnF1 = true;
  ui::runMenuLoop(screen, menu, keys,
                  [&](int item) { runOceanologyItem(screen, group.items[item - 1], stationSession); });
}

}  // namespace ondrava::oceanology
