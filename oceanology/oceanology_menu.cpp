#include "oceanology/oceanology_menu.hpp"

#include "oceanology/item_dispatch.hpp"
#include "oceanology/item_lists.hpp"
#include "text/cp866.hpp"
#include "ui/menu.hpp"

namespace ondrava::oceanology {
namespace {

const std::string& title() {
  static const std::string text = text::toCp866("Океанология");
  return text;
}

}  // namespace

void oceanologyMenu(ui::Screen& screen) {
  ui::Menu menu;
  menu.window = screen.layout.functionsWindow;
  menu.items = groupTexts();
  menu.count = kGroupCount;
  menu.title = title();
  ui::drawMenu(screen, menu);
  ui::runMenuLoop(screen, menu, ui::MenuKeys{}, [&](int group) { oceanologyItemMenu(screen, group); });
}

void oceanologyItemMenu(ui::Screen& screen, int group) {
  ItemList items;
  ui::Menu menu;
  loadOceanologyItems(group, items, menu.count);
  menu.window = screen.layout.functionsWindow;
  menu.items = items;
  menu.title = title();
  ui::drawMenu(screen, menu);
  ui::MenuKeys keys;
  keys.helpOnF1 = true;
  ui::runMenuLoop(screen, menu, keys, [&](int item) { runOceanologyItem(screen, group, item, items[item - 1]); });
}

}  // namespace ondrava::oceanology
