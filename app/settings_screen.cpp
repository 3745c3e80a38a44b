/*
 * Shows the settings as a column of labels beside a column of values, for reading only. The area
 * under the window is saved first, a menu loop then moves over the values with Enter switched off,
 * and the area is put back when the loop returns.
 */
#include "app/settings_screen.hpp"

#include <array>

#include "text/cp866.hpp"
#include "ui/menu.hpp"
#include "ui/screen_save.hpp"

namespace ondrava::app {
namespace {

using ui::MenuItem;

// Fixed texts describing the built-in settings, not produced from them.
const std::array<MenuItem, 7> kLabels = {
    MenuItem::fromUtf8(" Адиабат. градиент      :"), MenuItem::fromUtf8(" Коэфф.расширения стекла:"),
    MenuItem::fromUtf8(" Макс. кол-во горизонтов:"), MenuItem::fromUtf8(" Редактор текста        :"),
    MenuItem::fromUtf8(" Скорость звука         :"), MenuItem::fromUtf8(" Уплотнение при смешении:"),
    MenuItem::fromUtf8(" Формат ввода станции   :"),
};
// Paired with kLabels by index: " 500" at index 2 belongs to "Макс. кол-во горизонтов:". A line
// added or moved in one array needs the same change in the other.
const std::array<MenuItem, 7> kValues = {
    MenuItem::fromUtf8(" Brayden"),   MenuItem::fromUtf8(" 6300"),         MenuItem::fromUtf8(" 500"),
    MenuItem::fromUtf8(" Qedit.exe"), MenuItem::fromUtf8(" Chen-Millero"), MenuItem::fromUtf8(" 2 ВМ, %"),
    MenuItem::fromUtf8(" ЗЕТ"),
};

}  // namespace

void showSettings(ui::Screen& screen) {
  const ui::Window& window = screen.layout.settingsWindow;
  const ui::CellBuffer under = ui::saveScreenRect(screen, window);
  ui::drawFrame(screen, window, text::toCp866("Настройка"));
  ui::clearWindow(screen, window);
  // Rows count from 1 and the arrays from 0, so row 3 shows index 2.
  for (int i = 1; i <= static_cast<int>(kLabels.size()); ++i) {
    screen.console.setCursor(i, 1);
    screen.console.write(kLabels[i - 1].full());
    screen.console.write(kValues[i - 1].trimmed());
  }
  ui::Menu values;
  values.window = window;
  // Moves the menu's left edge past the label column, one item's capacity wide, so the menu covers
  // the values alone. values.window is a copy; the layout and the area restored below keep the
  // full width.
  values.window.left += static_cast<int>(MenuItem::capacity());
  values.items = kValues;
  values.count = static_cast<int>(kValues.size());
  ui::selectWindow(screen, values.window);
  ui::writeAt(screen, 1, 1, values.window.foreground, values.window.background, kValues[0]);
  ui::MenuKeys keys;
  keys.calculatorPanel = true;
  // With Enter off, the loop's empty action is only there to fill the parameter.
  keys.enterRunsItems = false;
  ui::runMenuLoop(screen, values, keys, [](int) {});
  ui::restoreScreenRect(screen, window, under);
}

}  // namespace ondrava::app
