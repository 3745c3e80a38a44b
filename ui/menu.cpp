/*
 * Draws a menu and runs its key loop until Esc returns or the program ends. runMenuLoop waits with
 * the clock running, takes the key and moves the highlight, opens help, calls a hot key action or
 * hands the key to the caller's functions. current is the chosen item and cursorLine the window
 * row it stands on, both counted from 1, so row r shows item current - cursorLine + r. Code that
 * changes either number or scrolls the rows has to keep that relation.
 */
#include "ui/menu.hpp"

#include "ui/help_viewer.hpp"
#include "ui/key_codes.hpp"
#include "ui/keyboard.hpp"

namespace ondrava::ui {
namespace {

void highlight(Screen& screen, const Menu& menu, int row, int item) {
  writeAt(screen, row, 1, menu.window.foreground, menu.window.background, menu.items[item - 1]);
}

void unhighlight(Screen& screen, const Menu& menu, int row, int item) {
  writeAt(screen, row, 1, menu.window.background, menu.window.foreground, menu.items[item - 1]);
}

}  // namespace

void drawMenu(Screen& screen, const Menu& menu) {
  drawFrame(screen, menu.window, menu.title);
  clearWindow(screen, menu.window);
  // With current 7 and cursorLine 3 this is 4, and rows 1 to 3 show items 5 to 7. Rows without an
  // item stay blank.
  const int first = menu.current - menu.cursorLine;
  for (int r = 1; r <= menu.window.height(); ++r) {
    const int item = first + r;
    if (item < 1 || item > menu.count) continue;
    screen.console.setCursor(r, 1);
    screen.console.write(menu.items[item - 1].full());
  }
  if (menu.current >= 1 && menu.current <= menu.count) highlight(screen, menu, menu.cursorLine, menu.current);
}

void moveMenuCursor(Screen& screen, Menu& menu, int step) {
  // The wait for a key left the clock window current, while the rows and the scrolling below are
  // the menu's.
  selectWindow(screen, menu.window);
  const int height = menu.window.height();
  // The step is subtracted: +1 goes up the list and -1 goes down.
  menu.cursorLine -= step;
  menu.current -= step;
  // The highlight on the screen has not moved yet, so at either end putting the numbers back is
  // enough. The flush drops repeated arrows that would only beep again.
  if (menu.current > menu.count) {
    beep(screen);
    flushKeyboard(screen);
    menu.current = menu.count;
    menu.cursorLine = menu.count <= height ? menu.count : height;
    return;
  }
  if (menu.current < 1) {
    beep(screen);
    flushKeyboard(screen);
    menu.current = 1;
    menu.cursorLine = 1;
    return;
  }
  // Adding step back gives the old row and item. This has to come before the scroll, which moves
  // the old row. Down from item 10 on row 10 of 10 restores that row, scrolls, and highlights item
  // 11 on row 10.
  unhighlight(screen, menu, menu.cursorLine + step, menu.current + step);
  if (menu.cursorLine > height) {
    screen.console.scroll(1);
    menu.cursorLine = height;
  } else if (menu.cursorLine < 1) {
    screen.console.scroll(-1);
    menu.cursorLine = 1;
  }
  highlight(screen, menu, menu.cursorLine, menu.current);
}

void runMenuLoop(Screen& screen, Menu& menu, const MenuKeys& keys, const std::function<void(int item)>& onEnter,
                 const std::function<void(const KeyPress&)>& onOtherKey) {
  for (;;) {
    waitForKey(screen, screen.layout.clockWindow);
    const KeyPress key = readKey(screen);
    if (key.character != 0) {
      if (key.character == kEnterCharacter && keys.enterRunsItems) {
        onEnter(menu.current);
        // The action may have drawn over the menu.
        drawMenu(screen, menu);
      } else if (key.character == kEscapeCharacter) {
        // exitProgram does not return, so the loop is left here only when Esc just closes the
        // menu.
        if (keys.escapeEndsProgram) screen.hotKeys.exitProgram(screen);
        return;
      } else if (onOtherKey) {
        onOtherKey(key);
      }
      continue;
    }
    switch (key.scanCode) {
      case kAltQScan:
        screen.hotKeys.exitProgram(screen);
        break;
      case kF4Scan:
      case kF5Scan:
        screen.hotKeys.runExternal(screen, key.scanCode);
        break;
      case kF6Scan:
        if (keys.calculatorPanel) {
          screen.hotKeys.showCalculatorPanel(screen);
        } else {
          screen.hotKeys.runCalculator(screen);
          drawMenu(screen, menu);
        }
        break;
      case kF1Scan:
        if (keys.helpOnF1) {
          // The item's own text serves as the help topic.
          showHelp(screen, screen.layout.helpWindow, menu.items[menu.current - 1].full());
        } else if (onOtherKey) {
          onOtherKey(key);
        }
        break;
      case kUpScan:
        moveMenuCursor(screen, menu, +1);
        break;
      case kDownScan:
        moveMenuCursor(screen, menu, -1);
        break;
      default:
        if (onOtherKey) onOtherKey(key);
        break;
    }
  }
}

}  // namespace ondrava::ui
