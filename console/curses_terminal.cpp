#include "console/curses_terminal.hpp"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <stdexcept>
#include <string_view>

#include "console/console.hpp"
#include "console/curses_glyphs.hpp"
#include "console/curses_keys.hpp"
#include "console/raw_write.hpp"
#include "console/terminal_type.hpp"
#include "text/cp866.hpp"
#include "text/locale_encoding.hpp"
#include "text/word_wrap.hpp"

namespace ondrava::console {
namespace {

constexpr int kEscapeDelayMs = 25;
// A terminal that keeps reporting input it cannot give (EIO after the
// terminal was taken away, end of file) has gone.
constexpr int kFailedReadLimit = 10;
// While keys are waiting, frames are drawn at most this often.
constexpr auto kBusyFrameInterval = std::chrono::milliseconds(40);

// A terminfo string without its padding ("$<5>"), empty when the terminal
// lacks the capability.
std::string capability(const char* name) {
  const char* value = tigetstr(name);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): terminfo's "absent" value
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  std::string out;
  for (std::string_view rest = value; !rest.empty();) {
    if (rest.starts_with("$<")) {
      const std::size_t end = rest.find('>');
      if (end != std::string_view::npos) {
        rest.remove_prefix(end + 1);
        continue;
      }
    }
    out.push_back(rest.front());
    rest.remove_prefix(1);
  }
  return out;
}

// The keyboard's signals reach the foreground process group only: take it
// back from a child that kept it (a shell killed before it could give it
// back). SIGTTOU is held off, as it is sent to a background group that
// changes the terminal.
void takeForeground() {
  if (tcgetpgrp(STDIN_FILENO) == getpgrp()) return;
  sigset_t ttou;
  sigset_t saved;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  sigprocmask(SIG_BLOCK, &ttou, &saved);
  tcsetpgrp(STDIN_FILENO, getpgrp());
  sigprocmask(SIG_SETMASK, &saved, nullptr);
}

// Ctrl+S and Ctrl+Q would otherwise freeze and thaw the output instead of
// reaching the program.
void withoutFlowControl() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

SCREEN* asScreen(void* screen) { return static_cast<SCREEN*>(screen); }

}  // namespace

CursesTerminal::CursesTerminal() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    throw std::runtime_error("standard input and output must be a terminal");
  }
  codeset_ = text::localeCodeset();
  requireFullScreenTerminal();
  foreground_ = tcgetpgrp(STDIN_FILENO) == getpgrp();
  TerminalRestore restore;
  tcgetattr(STDIN_FILENO, &restore.shellModes);
  restore.capturedStderr = stderr_.fileFd();
  restore.realStderr = stderr_.realFd();
  signals_ = std::make_unique<TerminalSignals>(restore);
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) throw std::runtime_error("curses does not know this terminal type");
  screen_ = screen;
  // Cbreak rather than raw: Ctrl+C and Ctrl+Z keep their signals.
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  set_escdelay(kEscapeDelayMs);
  withoutFlowControl();
  def_prog_mode();  // the modes above are the ones to come back to
  enterAlternateScreen_ = capability("smcup");
  // Without an alternate screen the program's screen is cleared away.
  leaveScreen_ = keepsUserScreen() ? capability("rmcup") : capability("clear");
  signals_->setResetSequence(capability("sgr0") + capability("cnorm") + capability("rmkx") + leaveScreen_);
  setUpColours();
  setUpGlyphs();
}

CursesTerminal::~CursesTerminal() {
  if (!suspended_ || keptAlternateScreen_) endwin();
  if (!keepsUserScreen()) writeAll(STDOUT_FILENO, leaveScreen_.data(), leaveScreen_.size());
  delscreen(asScreen(screen_));
  signals_.reset();
}

std::string CursesTerminal::startupNotice() const {
  if (codeset_ == "UTF-8") return {};
  const bool cyrillic = glyphs_[text::unicodeToCp866(U'Ж')] == L'Ж';
  return "Кодировка " + codeset_ +
         (cyrillic ? ": знаки вне нее упрощены. Все знаки: LANG=C.UTF-8"
                   : ": кириллица латиницей. Полная кириллица: LANG=C.UTF-8");
}

void CursesTerminal::setUpColours() {
  canBlink_ = (termattrs() & A_BLINK) != 0;
  if (!has_colors() || start_color() == ERR) return;
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);  // pair 0 drawn as white on black, not the terminal's default
  int colours = 0;
  if (COLORS >= 16 && COLOR_PAIRS >= 256) {
    depth_ = ColourDepth::kSixteen;
    colours = 16;
  } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
    depth_ = ColourDepth::kEight;
    colours = 8;
  }
  for (int foreground = 0; foreground < colours; ++foreground) {
    for (int background = 0; background < colours; ++background) {
      const int pair = colourPair(foreground, background, colours);
      if (pair != 0)
        init_pair(static_cast<short>(pair), static_cast<short>(foreground), static_cast<short>(background));
    }
  }
}

void CursesTerminal::setUpGlyphs() {
  // Curses writes each glyph in the locale's character set; one that set
  // lacks gets its stand-in.
  const text::CharsetConverter toLocale(codeset_, "UTF-8");
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t glyph = text::screenGlyph(static_cast<std::uint8_t>(byte));
    std::string utf8;
    text::appendUtf8(utf8, glyph);
    const bool representable = codeset_ == "UTF-8" || toLocale.convert(utf8).has_value();
    glyphs_[byte] = static_cast<wchar_t>(representable ? glyph : static_cast<char32_t>(asciiFallback(glyph)));
  }
}

void CursesTerminal::present(const Console& console) {
  const VideoMemory& memory = console.memory();
  const int page = console.visualPage();
  for (int row = 1; row <= VideoMemory::kRows; ++row) {
    for (int column = 1; column <= VideoMemory::kColumns; ++column) {
      const int cell = (row - 1) * VideoMemory::kColumns + column - 1;
      wanted_.characters[cell] = memory.character(page, row, column);
      wanted_.attributes[cell] = memory.attribute(page, row, column);
    }
  }
  wanted_.cursorRow = std::clamp(console.screenCursorRow(), 1, VideoMemory::kRows);
  wanted_.cursorColumn = std::clamp(console.screenCursorColumn(), 1, VideoMemory::kColumns);
  wanted_.cursorShape = console.cursorShape();
  framePending_ = true;
  if (suspended_) return;
  handleSignals();
  const bool busy = std::chrono::steady_clock::now() - lastDraw_ < kBusyFrameInterval && inputWaiting();
  if (framePending_ && !busy) draw();
}

void CursesTerminal::draw() {
  framePending_ = false;
  lastDraw_ = std::chrono::steady_clock::now();
  if (tooSmall()) {
    drawSizeNotice();
    return;
  }
  const int colours = depth_ == ColourDepth::kSixteen ? 16 : 8;
  for (int cell = 0; cell < kCells; ++cell) {
    const std::uint8_t character = wanted_.characters[cell];
    const std::uint8_t attribute = wanted_.attributes[cell];
    if (shownValid_ && shown_.characters[cell] == character && shown_.attributes[cell] == attribute) continue;
    const CellStyle style = cellStyle(attribute, depth_, canBlink_);
    const attr_t video =
        (style.bold ? A_BOLD : A_NORMAL) | (style.reverse ? A_REVERSE : A_NORMAL) | (style.blink ? A_BLINK : A_NORMAL);
    const int pair = depth_ == ColourDepth::kMonochrome ? 0 : colourPair(style.foreground, style.background, colours);
    const wchar_t glyph[2] = {glyphs_[character], L'\0'};
    cchar_t drawn;
    setcchar(&drawn, glyph, video, static_cast<short>(pair), nullptr);
    // Adding a string does not move the cursor, so the bottom-right cell
    // cannot scroll; curses itself draws that cell without scrolling.
    mvwadd_wchnstr(stdscr, cell / VideoMemory::kColumns, cell % VideoMemory::kColumns, &drawn, 1);
  }
  shown_ = wanted_;
  shownValid_ = true;
  drawCursor();
  wrefresh(stdscr);
}

void CursesTerminal::drawCursor() {
  int visibility = 1;
  if (shown_.cursorShape == kNoCursor) visibility = 0;
  if (shown_.cursorShape == kBlockCursor) visibility = 2;
  if (visibility != shownCursor_) {
    // Some "very visible" sequences (tmux's) do not show a hidden cursor.
    if (visibility == 2) curs_set(1);
    curs_set(visibility);
    shownCursor_ = visibility;
  }
  wmove(stdscr, shown_.cursorRow - 1, shown_.cursorColumn - 1);
}

void CursesTerminal::drawEverything() {
  shownValid_ = false;
  shownCursor_ = -1;
  clearok(curscr, TRUE);
  draw();
}

bool CursesTerminal::tooSmall() const { return LINES < VideoMemory::kRows || COLS < VideoMemory::kColumns; }

void CursesTerminal::drawSizeNotice() {
  static const std::string notice = text::toCp866("Окно терминала меньше 80 x 25: увеличьте его.");
  shownValid_ = false;
  werase(stdscr);
  int row = 0;
  // The last column stays free: writing it can scroll some terminals.
  for (const std::string_view line : text::wrapWords(notice, static_cast<std::size_t>(std::max(COLS - 1, 1)))) {
    if (row >= LINES) break;
    std::wstring wide;
    for (const char byte : line) wide.push_back(glyphs_[static_cast<unsigned char>(byte)]);
    mvwaddnwstr(stdscr, row++, 0, wide.data(), static_cast<int>(wide.size()));
  }
  curs_set(0);
  shownCursor_ = 0;
  wrefresh(stdscr);
}

bool CursesTerminal::inputWaiting() const {
  if (!units_.empty()) return true;
  pollfd keyboard{STDIN_FILENO, POLLIN, 0};
  return poll(&keyboard, 1, 0) > 0;
}

std::optional<KeyPress> CursesTerminal::readKey(int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
  bool readable = false;  // the last wait found input
  for (;;) {
    handleSignals();
    if (terminationSignal() != 0) return std::nullopt;
    if (units_.empty()) {
      if (const auto unit = readUnit(0)) {
        units_.push_back(*unit);
        failedReads_ = 0;
      } else {
        if (readable && ++failedReads_ >= kFailedReadLimit) {
          signals_->requestTermination();
          continue;
        }
        if (framePending_) draw();
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (timeoutMs >= 0 && left.count() <= 0) return std::nullopt;
        readable = waitForInput(timeoutMs < 0 ? -1 : static_cast<int>(left.count()) + 1);
        continue;
      }
    }
    DecodedInput decoded = decodeInput(units_, false);
    // Parts of a sequence follow each other within the escape delay. Curses
    // has already waited that long after an Esc it returned alone.
    while (decoded.consumed == 0) {
      const bool loneEscape = units_.size() == 1 && units_.front() == 27;
      const auto unit = readUnit(loneEscape ? 0 : kEscapeDelayMs);
      if (unit) units_.push_back(*unit);
      decoded = decodeInput(units_, !unit);
    }
    units_.erase(units_.begin(), units_.begin() + static_cast<std::ptrdiff_t>(decoded.consumed));
    // Keys typed while the screen cannot be seen would act unseen.
    if (decoded.key && !tooSmall()) return decoded.key;
  }
}

std::optional<int> CursesTerminal::readUnit(int timeoutMs) {
  wtimeout(stdscr, timeoutMs);
  for (;;) {
    const int unit = wgetch(stdscr);
    if (unit == ERR) return std::nullopt;
    if (unit != KEY_RESIZE) return unit;  // size changes arrive through the signal
  }
}

bool CursesTerminal::waitForInput(int timeoutMs) {
  pollfd waits[2] = {{STDIN_FILENO, POLLIN, 0}, {signals_->wakeFd(), POLLIN, 0}};
  if (poll(waits, 2, timeoutMs) < 0) return false;  // a signal: the caller looks at it
  if ((waits[1].revents & POLLIN) != 0) signals_->drainWake();
  // A closed terminal reports the hang-up together with "readable".
  if ((waits[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) signals_->requestTermination();
  return (waits[0].revents & POLLIN) != 0;
}

void CursesTerminal::handleSignals() {
  if (signals_->takeStopRequest()) stop();
  const bool continued = signals_->takeContinued();
  const bool resized = signals_->takeResized();
  if (resized) {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
      resize_term(size.ws_row, size.ws_col);
    }
  }
  if (continued) reset_prog_mode();
  if (continued || resized) drawEverything();
}

void CursesTerminal::stop() {
  endwin();
  signals_->stopProcess();
  signals_->takeContinued();
  drawEverything();  // refreshing after endwin enters curses mode again
}

TimeOfDay CursesTerminal::timeOfDay() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now.tv_nsec / 10'000'000)};
}

void CursesTerminal::sleepHundredths(int n) {
  if (framePending_ && !suspended_) draw();
  if (n <= 0) return;
  timespec left{n / 100, (n % 100) * 10'000'000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR && terminationSignal() == 0) {
  }
}

void CursesTerminal::bell() { beep(); }

void CursesTerminal::suspend(bool keepAlternateScreen) {
  if (suspended_) return;
  if (framePending_) draw();
  suspended_ = true;
  keptAlternateScreen_ = keepAlternateScreen;
  signals_->setSuspended(true);
  if (keepAlternateScreen) {
    // The shell's modes on the tty, and nothing written: the page just drawn stays.
    def_prog_mode();
    reset_shell_mode();
  } else {
    endwin();
  }
  stderr_.pause();
}

void CursesTerminal::resume() {
  if (!suspended_) return;
  if (foreground_) takeForeground();
  stderr_.resume();
  signals_->setSuspended(false);
  suspended_ = false;
  if (keptAlternateScreen_) {
    reset_prog_mode();
    // A program run from the shell may have left the alternate screen.
    writeAll(STDOUT_FILENO, enterAlternateScreen_.data(), enterAlternateScreen_.size());
  }
  drawEverything();
}

int CursesTerminal::terminationSignal() const { return signals_->terminationSignal(); }

}  // namespace ondrava::console
