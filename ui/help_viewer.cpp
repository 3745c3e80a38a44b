/*
 * Shows a help topic in a framed window and gives the screen back afterwards. showHelp draws the
 * first page with writeLine, then reads keys until Esc. Up and Down scroll the text by one row and
 * write the one line that comes into view.
 */
#include "ui/help_viewer.hpp"

#include <algorithm>
#include <string>

#include "ui/drawing.hpp"
#include "ui/key_codes.hpp"
#include "ui/keyboard.hpp"
#include "ui/screen_save.hpp"

namespace ondrava::ui {
namespace {

// The width may arrive as zero or below; max keeps the cast from turning it into a huge length.
void writeLine(Screen& screen, int row, const HelpLine& line, int width) {
  screen.console.setCursor(row, 1);
  screen.console.write(line.full().substr(0, static_cast<std::size_t>(std::max(0, width))));
}

}  // namespace

void showHelp(Screen& screen, const Window& window, std::string_view topic) {
  const auto lines = helpText(topic);
  if (lines.empty()) return;
  const int lineCount = static_cast<int>(lines.size());
  const int height = window.height();
  const int width = window.width();
  auto& console = screen.console;

  const CellBuffer under = saveScreenRect(screen, window);
  drawFrame(screen, window, text::withoutTrailingBlanks(topic));
  clearWindow(screen, window);
  const int textHeight = height - 1;
  for (int i = 1; i <= std::min(lineCount, textHeight); ++i) writeLine(screen, i, lines[i - 1], width);
  console.setCursor(height, 1);
  console.write(lineCount <= textHeight ? text::toCp866("Выход - Esc.")
                                        : std::string("(\x18\x19), ") + text::toCp866("выход - Esc."));

  // Leaves the hint row out of the window, so that scrolling does not move it.
  console.setWindow(window.top, window.left, window.bottom - 1, window.right);
  int first = 1;
  for (;;) {
    const KeyPress key = readKey(screen);
    if (key.character == kEscapeCharacter) break;
    if (key.character != 0 || textHeight >= lineCount) continue;
    if (key.scanCode == kUpScan && first > 1) {
      --first;
      console.scroll(-1);
      writeLine(screen, 1, lines[first - 1], width - 1);
    } else if (key.scanCode == kDownScan && first + textHeight <= lineCount) {
      ++first;
      console.scroll(1);
      // With 30 lines in 20 rows the first Down makes first 2 and puts lines[20] on row 20. The
      // width is one less because filling the window's last cell would scroll it.
      writeLine(screen, textHeight, lines[first + textHeight - 2], width - 1);
    }
  }
  restoreScreenRect(screen, window, under);
}

}  // namespace ondrava::ui
