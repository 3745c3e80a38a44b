#include "console/curses_signals.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <stdexcept>

#include "console/raw_write.hpp"
#include "console/stderr_capture.hpp"

namespace ondrava::console {
namespace {

constexpr std::array kEndSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr std::array kCrashSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr std::array kJobSignals = {SIGTSTP, SIGCONT, SIGWINCH};
constexpr int kHandled = static_cast<int>(kEndSignals.size() + kCrashSignals.size() + kJobSignals.size());

const TerminalRestore* gRestore = nullptr;
char gReset[512];
volatile std::sig_atomic_t gResetLength = 0;
int gWakePipe[2] = {-1, -1};
volatile std::sig_atomic_t gEndRequested = 0;
volatile std::sig_atomic_t gStopRequested = 0;
volatile std::sig_atomic_t gContinued = 0;
volatile std::sig_atomic_t gResized = 0;
volatile std::sig_atomic_t gSuspended = 0;
struct sigaction gPrevious[kHandled];

void wake() {
  const char byte = 0;
  [[maybe_unused]] const ssize_t ignored = write(gWakePipe[1], &byte, 1);
}

// Async-signal-safe: tty modes, reset bytes, kept standard error.
void restoreTerminal() {
  if (gRestore == nullptr) return;
  tcsetattr(STDIN_FILENO, TCSANOW, &gRestore->shellModes);
  writeAll(STDOUT_FILENO, gReset, static_cast<std::size_t>(gResetLength));
  flushCapturedStderr(gRestore->capturedStderr, gRestore->realStderr);
}

void dieBy(int signal) {
  restoreTerminal();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void onEndSignal(int signal) {
  if (gSuspended && (signal == SIGINT || signal == SIGQUIT)) return;  // the keyboard's, meant for the child
  if (gEndRequested) dieBy(signal);
  gEndRequested = 1;
  wake();
}

void onCrashSignal(int signal) { dieBy(signal); }

void onJobSignal(int signal) {
  if (signal == SIGCONT) {
    gContinued = 1;
  } else if (signal == SIGWINCH) {
    gResized = 1;
  } else if (!gSuspended) {
    gStopRequested = 1;
  }
  wake();
}

template <std::size_t N>
void install(const std::array<int, N>& signals, void (*handler)(int), int flags, int& slot) {
  for (const int signal : signals) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, &gPrevious[slot++]);
  }
}

template <std::size_t N>
void uninstall(const std::array<int, N>& signals, int& slot) {
  for (const int signal : signals) sigaction(signal, &gPrevious[slot++], nullptr);
}

bool take(volatile std::sig_atomic_t& flag) {
  const bool was = flag != 0;
  flag = 0;
  return was;
}

}  // namespace

TerminalSignals::TerminalSignals(TerminalRestore restore) : restore_(std::move(restore)) {
  if (gRestore != nullptr) throw std::logic_error("only one terminal may handle the signals");
  if (pipe2(gWakePipe, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("cannot create the signal pipe");
  gRestore = &restore_;
  for (volatile std::sig_atomic_t* flag : {&gEndRequested, &gStopRequested, &gContinued, &gResized, &gSuspended}) {
    *flag = 0;
  }
  gResetLength = 0;
  int slot = 0;
  install(kEndSignals, onEndSignal, 0, slot);
  install(kCrashSignals, onCrashSignal, SA_RESETHAND | SA_NODEFER, slot);
  install(kJobSignals, onJobSignal, SA_RESTART, slot);
}

TerminalSignals::~TerminalSignals() {
  int slot = 0;
  uninstall(kEndSignals, slot);
  uninstall(kCrashSignals, slot);
  uninstall(kJobSignals, slot);
  gRestore = nullptr;
  close(gWakePipe[0]);
  close(gWakePipe[1]);
  gWakePipe[0] = gWakePipe[1] = -1;
}

void TerminalSignals::setResetSequence(const std::string& bytes) {
  gResetLength = 0;
  const std::size_t length = std::min(bytes.size(), sizeof gReset);
  std::copy_n(bytes.data(), length, gReset);
  gResetLength = static_cast<std::sig_atomic_t>(length);
}

int TerminalSignals::wakeFd() const { return gWakePipe[0]; }

void TerminalSignals::drainWake() const {
  char buffer[64];
  while (read(gWakePipe[0], buffer, sizeof buffer) > 0) {
  }
}

bool TerminalSignals::terminationRequested() const { return gEndRequested != 0; }
bool TerminalSignals::takeStopRequest() { return take(gStopRequested); }
bool TerminalSignals::takeContinued() { return take(gContinued); }
bool TerminalSignals::takeResized() { return take(gResized); }
void TerminalSignals::requestTermination() { gEndRequested = 1; }
void TerminalSignals::setSuspended(bool suspended) { gSuspended = suspended ? 1 : 0; }

void TerminalSignals::stopProcess() {
  struct sigaction ours {};
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(SIGTSTP, &standard, &ours);
  std::raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace ondrava::console
