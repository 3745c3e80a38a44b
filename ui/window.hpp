#pragma once

#include <cstdint>

namespace ondrava::ui {

// A text window: the text area (the frame lies one cell outside it), its
// colours, and, for a saved display state, cursor and pages.
struct Window {
  std::int32_t top = 1;
  std::int32_t left = 1;
  std::int32_t bottom = 25;
  std::int32_t right = 80;
  std::int32_t background = 0;
  std::int32_t foreground = 7;
  std::int32_t cursorShape = 1;
  std::int32_t cursorColumn = 1;
  std::int32_t cursorRow = 1;
  std::int32_t visualPage = 1;
  std::int32_t activePage = 4;

  int height() const { return bottom - top + 1; }
  int width() const { return right - left + 1; }
  bool operator==(const Window&) const = default;
};

// Stores the eleven values into the record, in order. No checking.
void defineWindow(Window& window, int top, int left, int bottom, int right, int background, int foreground,
                  int cursorShape, int cursorColumn, int cursorRow, int visualPage, int activePage);

// The program's page: every program window is written there.
inline constexpr int kProgramPage = 4;

// The eleven program windows, defined once at start-up.
struct ScreenLayout {
  Window functionsWindow;            // W1: the menu of the current level
  Window resultsWindow;              // W2: results and messages
  Window inputWindow;                // W3: prompts and edit fields
  Window clockWindow;                // W4: the clock, no frame
  Window calculatorDisplayFrame;     // W5
  Window calculatorFunctionsWindow;  // W6
  Window calculatorEntryWindow;      // W7
  Window calculatorMemoryWindow;     // W8
  Window helpWindow;                 // W9
  Window calculatorPanelWindow;      // W10
  Window settingsWindow;             // W11
};

ScreenLayout defineScreenLayout();

}  // namespace ondrava::ui
