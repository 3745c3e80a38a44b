#pragma once

#include <functional>
#include <span>
#include <string>

#include "ui/drawing.hpp"

namespace ondrava::ui {

// A vertical menu: its window, items, title and highlight. Row r of the
// window shows item current - cursorLine + r.
struct Menu {
  Window window;
  std::span<const MenuItem> items;
  int count = 0;
  std::string title;  // code page 866
  int cursorLine = 1;
  int current = 1;
};

// Frame, title, the visible items and the highlight.
void drawMenu(Screen& screen, const Menu& menu);

// Moves the highlight one item: step +1 for Up, -1 for Down. At either end
// of the list it rings the bell and throws away the keys typed ahead.
void moveMenuCursor(Screen& screen, Menu& menu, int step);

// Which hot keys a menu offers besides Enter, Esc, Alt+Q, F4, F5, Up and
// Down.
struct MenuKeys {
  bool helpOnF1 = false;         // F1: help on the highlighted item
  bool calculatorPanel = false;  // F6 opens the panel, not the calculator
  bool escapeEndsProgram = false;
  bool enterRunsItems = true;
};

// The standard menu loop, until Esc. The menu must already be drawn.
// onEnter runs item current; the menu is redrawn after it. onOtherKey
// receives the keys the loop does not handle itself.
void runMenuLoop(Screen& screen, Menu& menu, const MenuKeys& keys, const std::function<void(int item)>& onEnter,
                 const std::function<void(const KeyPress&)>& onOtherKey = {});

}  // namespace ondrava::ui
