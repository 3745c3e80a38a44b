/*
 * Runs two levels of menus, quantities and then their conversions, and a prompt loop for the
 * chosen conversion. The item numbers passed to the callbacks are 1-based, so the tables are
 * indexed with one less. A result goes to the results window and, when there is a journal, to that
 * as well. Esc leaves one level at a time.
 */
#include "units/unit_conversion_menu.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "text/cp866.hpp"
#include "text/result_line.hpp"
#include "ui/input_forms.hpp"
#include "ui/menu.hpp"
#include "units/unit_conversions.hpp"

namespace ondrava::units {
namespace {

// The menu keeps a span, not a copy, so the array behind texts must outlive it.
ui::Menu menuOf(const ui::Screen& screen, std::span<const ui::MenuItem> texts, std::string title) {
  ui::Menu menu;
  menu.window = screen.layout.functionsWindow;
  menu.items = texts;
  menu.count = static_cast<int>(texts.size());
  menu.title = std::move(title);
  return menu;
}

// Asks for a value and shows it with its conversion, again until Esc.
void runConversion(ui::Screen& screen, const UnitConversion& conversion) {
  const std::string prompt = text::toCp866(conversion.prompt);
  // Declared outside the loop, so the last number is still in x when inputNumbers is called again.
  std::array<float, 1> x{};
  for (;;) {
    int countRead = 0;
    if (ui::inputNumbers(screen, prompt, 1, x, countRead) == ui::FormStatus::escaped) return;
    // add returns a reference to the temporary; copying it into results within this statement
    // keeps the lines alive for the two uses below.
    const ui::ResultLines results =
        ui::ResultLines()
            .add(text::ResultLine().bytes(prompt).g(15, 8, x[0]))
            .add(text::ResultLine().text(conversion.targetLabel).g(15, 8, conversion.rule(x[0])));
    ui::showMessages(screen, screen.layout.resultsWindow, results, false, true);
    if (screen.journal != nullptr) screen.journal->record(conversion.text.trimmed(), results.lines());
  }
}

}  // namespace

void unitConversionMenu(ui::Screen& screen) {
  ui::Menu menu = menuOf(screen, unitGroups(), text::toCp866("Перевод единиц"));
  ui::drawMenu(screen, menu);
  ui::MenuKeys keys;
  keys.helpOnF1 = true;
  ui::runMenuLoop(screen, menu, keys, [&](int group) { unitGroupMenu(screen, group, unitGroups()[group - 1]); });
}

void unitGroupMenu(ui::Screen& screen, int group, const ui::MenuItem& groupText) {
  const auto conversions = loadUnitItems(group);
  // A menu needs adjacent MenuItems, but in the table they sit inside larger records, so they are
  // copied out. This vector has to live until the loop returns.
  std::vector<ui::MenuItem> texts(conversions.size());
  std::ranges::transform(conversions, texts.begin(), &UnitConversion::text);
  ui::Menu menu = menuOf(screen, texts, std::string(groupText.trimmed()));
  ui::drawMenu(screen, menu);
  ui::runMenuLoop(screen, menu, ui::MenuKeys{}, [&](int item) { runConversion(screen, conversions[item - 1]); });
}

}  // namespace ondrava::units
