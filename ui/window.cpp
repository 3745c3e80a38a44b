/*
 * Fills Window records from positional values and builds the fixed layout of the program windows,
 * with 1-based rows and columns.
 */
#include "ui/window.hpp"

namespace ondrava::ui {

void defineWindow(Window& window, int top, int left, int bottom, int right, int background, int foreground,
                  int cursorShape, int cursorColumn, int cursorRow, int visualPage, int activePage) {
  // The order must match Window's fields; they all share one type, so a swapped pair would still
  // compile.
  window = {top,         left,         bottom,    right,      background, foreground,
            cursorShape, cursorColumn, cursorRow, visualPage, activePage};
}

ScreenLayout defineScreenLayout() {
  ScreenLayout layout;
  const auto define = [](Window& w, int top, int left, int bottom, int right, int background, int foreground) {
    // The windows differ in rectangle and colours alone; cursor shape, column, row and visual page
    // are all 1.
    defineWindow(w, top, left, bottom, right, background, foreground, 1, 1, 1, 1, kProgramPage);
  };
  // Frames lie one cell outside: this one ends at column 28 and the results frame starts at 29, so
  // they adjoin without overlapping.
  define(layout.functionsWindow, 3, 2, 20, 27, 1, 15);
  define(layout.resultsWindow, 3, 30, 20, 79, 1, 15);
  define(layout.inputWindow, 23, 2, 23, 79, 1, 15);
  define(layout.clockWindow, 1, 70, 1, 79, 0, 7);
  define(layout.calculatorDisplayFrame, 3, 2, 5, 27, 10, 15);
  define(layout.calculatorFunctionsWindow, 8, 2, 17, 27, 4, 15);
  define(layout.calculatorEntryWindow, 5, 6, 5, 27, 10, 15);
  define(layout.calculatorMemoryWindow, 20, 2, 20, 27, 7, 0);
  define(layout.helpWindow, 5, 16, 21, 69, 3, 15);
  define(layout.calculatorPanelWindow, 5, 16, 21, 69, 3, 15);
  define(layout.settingsWindow, 5, 15, 15, 66, 3, 15);
  return layout;
}

}  // namespace ondrava::ui
