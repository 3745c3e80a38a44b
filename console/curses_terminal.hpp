#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/curses_colours.hpp"
#include "console/curses_signals.hpp"
#include "console/stderr_capture.hpp"
#include "console/terminal.hpp"
#include "console/video_memory.hpp"

namespace ondrava::console {

// The real terminal through ncursesw: the shown page drawn at the top-left
// corner of the alternate screen, the keyboard as scan codes and code page
// 866 characters. Construction enters curses mode, destruction (and every
// signal that ends the program) gives the terminal back as it was. Standard
// input and output must be a terminal; one instance at a time.
class CursesTerminal final : public Terminal {
 public:
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  // A line (UTF-8) for the user when the display is not as it should be (a
  // locale that is not UTF-8); empty when all is well.
  std::string startupNotice() const;

  // False where the terminal has no alternate screen: the program's screen
  // is then cleared at the end instead of the user's coming back.
  bool keepsUserScreen() const { return !enterAlternateScreen_.empty(); }

  void present(const Console& console) override;
  std::optional<KeyPress> readKey(int timeoutMs) override;
  TimeOfDay timeOfDay() override;
  void sleepHundredths(int n) override;
  void bell() override;
  void suspend(bool keepAlternateScreen) override;
  void resume() override;
  int terminationSignal() const override;

 private:
  static constexpr int kCells = VideoMemory::kRows * VideoMemory::kColumns;

  // What the terminal should show: the cells of the shown page and the cursor.
  struct Frame {
    std::array<std::uint8_t, kCells> characters{};
    std::array<std::uint8_t, kCells> attributes{};
    int cursorRow = 1;
    int cursorColumn = 1;
    int cursorShape = 0;
  };

  void setUpColours();
  void setUpGlyphs();
  void draw();
  void drawEverything();
  void drawSizeNotice();
  void drawCursor();
  bool tooSmall() const;
  bool inputWaiting() const;
  std::optional<int> readUnit(int timeoutMs);
  // True when the keyboard has input (or its end) to read.
  bool waitForInput(int timeoutMs);
  void handleSignals();
  void stop();

  StderrCapture stderr_;
  std::unique_ptr<TerminalSignals> signals_;
  void* screen_ = nullptr;  // curses' SCREEN
  std::string codeset_;
  std::string enterAlternateScreen_;
  std::string leaveScreen_;
  bool foreground_ = false;  // the program had the terminal's foreground at start
  int failedReads_ = 0;      // in a row
  ColourDepth depth_ = ColourDepth::kMonochrome;
  bool canBlink_ = false;
  std::array<wchar_t, 256> glyphs_{};
  Frame wanted_;
  Frame shown_;
  bool shownValid_ = false;  // shown_ is what the terminal displays
  bool framePending_ = false;
  bool suspended_ = false;
  bool keptAlternateScreen_ = false;
  int shownCursor_ = -1;  // curs_set value in force, -1 unknown
  std::chrono::steady_clock::time_point lastDraw_{};
  std::vector<int> units_;  // read but not yet decoded
};

}  // namespace ondrava::console
