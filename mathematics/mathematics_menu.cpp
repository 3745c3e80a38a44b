/*
 * Offers the data-file tools as a menu and runs the chosen one. One table pairs each item's text
 * with its tool, and the menu's texts are copied from it at compile time, so the order on screen
 * and the order of the tools cannot drift apart.
 */
#include "mathematics/mathematics_menu.hpp"

#include <algorithm>
#include <array>

#include "mathematics/process_data_file.hpp"
#include "text/cp866.hpp"
#include "ui/menu.hpp"

namespace ondrava::mathematics {
namespace {

struct Item {
  ui::MenuItem text;
  DataTool tool;
};

constexpr std::array<Item, 3> kItems = {{
    {ui::menuText("Гармонический анализ"), DataTool::harmonicAnalysis},
    {ui::menuText("Линейная регрессия"), DataTool::linearRegression},
    {ui::menuText("Статистика"), DataTool::statistics},
}};

constexpr std::array<ui::MenuItem, kItems.size()> kTexts = [] {
  std::array<ui::MenuItem, kItems.size()> texts;
  std::ranges::transform(kItems, texts.begin(), &Item::text);
  return texts;
}();

}  // namespace

void mathematicsMenu(ui::Screen& screen) {
  ui::Menu menu;
  menu.window = screen.layout.functionsWindow;
  menu.items = kTexts;
  menu.count = static_cast<int>(kTexts.size());
  menu.title = text::toCp866("Математика");
  ui::drawMenu(screen, menu);
  ui::MenuKeys keys;
  keys.helpOnF1 = true;
  // Items are numbered from 1, hence the subtraction: item 2 is kItems[1], the linear regression.
  ui::runMenuLoop(screen, menu, keys,
                  [&](int item) { processDataFile(screen, kItems[item - 1].tool, kItems[item - 1].text); });
}

}  // namespace ondrava::mathematics
