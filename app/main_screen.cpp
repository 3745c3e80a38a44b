/*
 * Paints the fixed top and bottom rows of the screen. The text goes through one helper that sets
 * both colours before it converts and writes a piece, so no piece depends on colours left by an
 * earlier one.
 */
#include "app/main_screen.hpp"

#include <string_view>

#include "text/cp866.hpp"
#include "ui/version.hpp"

namespace ondrava::app {
namespace {

constexpr int kLabelBackground = 0;
constexpr int kLabelText = 7;
constexpr int kWordBackground = 7;
constexpr int kWordText = 0;
// Added to a text colour: 7 + 16 gives 23, colour 7 blinking.
constexpr int kBlinking = 16;

void put(console::Console& console, int background, int textColour, std::string_view utf8) {
  console.setBackground(background);
  console.setTextColour(textColour);
  console.write(text::toCp866(utf8));
}

}  // namespace

void drawTitleLine(ui::Screen& screen) {
  auto& console = screen.console;
  console.setWindow(1, 1, 25, 80);
  console.setCursor(1, 1);
  put(console, 0, 7, "[");
  put(console, 0, 7 + kBlinking, "■");
  put(console, 0, 7, "] Ондрава " ONDRAVA_VERSION);
}

void drawStatusLine(ui::Screen& screen) {
  auto& console = screen.console;
  console.setWindow(25, 1, 25, 80);
  console.setBackground(0);
  console.clearWindow();
  // Labels and words must alternate, starting with a label, since colours follow position alone:
  // "Esc-" is drawn 7 on 0, "Возврат" 0 on 7. A new key needs both pieces.
  constexpr std::string_view pieces[] = {"Esc-", "Возврат", " F1-",   "Справка", " F4-",   "Редактор", " F5-",
                                         "ДОС",  " F6-",    "Кальк.", " F7-",    "Настр.", " Alt+Q-",  "Выход"};
  bool label = true;
  for (const auto piece : pieces) {
    if (label) {
      put(console, kLabelBackground, kLabelText, piece);
    } else {
      put(console, kWordBackground, kWordText, piece);
    }
    label = !label;
  }
}

}  // namespace ondrava::app
