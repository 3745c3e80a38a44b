/*
 * Turns signals into flags and a byte in a pipe, which ordinary code collects later through
 * TerminalSignals; a fatal signal instead restores the terminal and ends the process inside the
 * handler. A handler receives only the signal number, so everything it needs lies in the globals
 * here. They must be ready before the handlers are installed and outlive them.
 */
#include "console/curses_signals.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <stdexcept>
#include <vector>

#include "console/raw_write.hpp"
#include "console/stderr_capture.hpp"

namespace ondrava::console {
namespace {

constexpr std::array kEndSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr std::array kJobSignals = {SIGTSTP, SIGCONT, SIGWINCH};

// Every other signal whose default action ends the process: the crashes,
// and those another process or a limit sends (SIGPIPE, SIGXCPU of ulimit -t).
std::vector<int> fatalSignals() {
  std::vector<int> signals = {SIGSEGV, SIGABRT, SIGBUS,  SIGFPE,  SIGILL,  SIGTRAP,   SIGSYS,  SIGUSR1,
                              SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO};
#ifdef SIGSTKFLT
  signals.push_back(SIGSTKFLT);
#endif
#ifdef SIGPWR
  signals.push_back(SIGPWR);
#endif
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
  return signals;
}

// Points into the living TerminalSignals object, null when there is none; this also enforces one
// at a time.
const TerminalRestore* gRestore = nullptr;
char gReset[512];
volatile std::sig_atomic_t gResetLength = 0;
int gWakePipe[2] = {-1, -1};
volatile std::sig_atomic_t gEndSignal = 0;
volatile std::sig_atomic_t gStopRequested = 0;
volatile std::sig_atomic_t gContinued = 0;
volatile std::sig_atomic_t gResized = 0;
volatile std::sig_atomic_t gSuspended = 0;
// The actions found at installation, indexed by signal number. A signal may be in one list only,
// or our own handler would be saved as its previous action.
std::array<struct sigaction, NSIG> gPrevious{};

void wake() {
  const char byte = 0;
  // The pipe does not block, so a handler cannot hang here. When it is full the write fails
  // harmlessly, as the reader has bytes to wake it already.
  [[maybe_unused]] const ssize_t ignored = write(gWakePipe[1], &byte, 1);
}

// Async-signal-safe: tty modes, reset bytes, kept standard error.
void restoreTerminal() {
  if (gRestore == nullptr) return;
  tcsetattr(STDIN_FILENO, TCSANOW, &gRestore->shellModes);
  writeAll(STDOUT_FILENO, gReset, static_cast<std::size_t>(gResetLength));
  // Last, so that the kept messages appear after the reset bytes have left the program's screen.
  flushCapturedStderr(gRestore->capturedStderr, gRestore->realStderr);
}

[[noreturn]] void dieBy(int signal) {
  restoreTerminal();
  endBySignal(signal);
}

void onEndSignal(int signal) {
  if (gSuspended && (signal == SIGINT || signal == SIGQUIT)) return;  // the keyboard's, meant for the child
  // This also holds after requestTermination: the next signal ends the process at once, with its
  // own number in the exit status.
  if (gEndSignal != 0) dieBy(signal);
  gEndSignal = signal;
  wake();
}

void onFatalSignal(int signal) { dieBy(signal); }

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

template <typename Signals>
void install(const Signals& signals, void (*handler)(int), int flags) {
  for (const int signal : signals) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, &gPrevious[static_cast<std::size_t>(signal)]);
  }
}

template <typename Signals>
void uninstall(const Signals& signals) {
  for (const int signal : signals) sigaction(signal, &gPrevious[static_cast<std::size_t>(signal)], nullptr);
}

bool take(volatile std::sig_atomic_t& flag) {
  const bool was = flag != 0;
  flag = 0;
  return was;
}

}  // namespace

void endBySignal(int signal) {
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(signal, &standard, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  // Inside its own handler an end signal is blocked, and raise would only leave it pending.
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
  _exit(128 + signal);
}

TerminalSignals::TerminalSignals(TerminalRestore restore) : restore_(std::move(restore)) {
  if (gRestore != nullptr) throw std::logic_error("only one terminal may handle the signals");
  if (pipe2(gWakePipe, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("cannot create the signal pipe");
  // Set after both checks, as a constructor that throws runs no destructor to clear it.
  gRestore = &restore_;
  for (volatile std::sig_atomic_t* flag : {&gEndSignal, &gStopRequested, &gContinued, &gResized, &gSuspended}) {
    *flag = 0;
  }
  gResetLength = 0;
  install(kEndSignals, onEndSignal, 0);
  // The default action is back before the handler runs and the signal stays unblocked, so a second
  // crash during the restoring ends the process instead of recurring.
  install(fatalSignals(), onFatalSignal, SA_RESETHAND | SA_NODEFER);
  install(kJobSignals, onJobSignal, SA_RESTART);
}

TerminalSignals::~TerminalSignals() {
  // Handlers go first: one running after the close could write to a descriptor that is closed or
  // reused.
  uninstall(kEndSignals);
  uninstall(fatalSignals());
  uninstall(kJobSignals);
  gRestore = nullptr;
  close(gWakePipe[0]);
  close(gWakePipe[1]);
  gWakePipe[0] = gWakePipe[1] = -1;
}

void TerminalSignals::setResetSequence(const std::string& bytes) {
  // Zero while the buffer changes, so a signal in the middle of the copy writes no half-made
  // sequence. Bytes beyond 512 are dropped.
  gResetLength = 0;
  const std::size_t length = std::min(bytes.size(), sizeof gReset);
  std::copy_n(bytes.data(), length, gReset);
  gResetLength = static_cast<std::sig_atomic_t>(length);
}

int TerminalSignals::wakeFd() const { return gWakePipe[0]; }

void TerminalSignals::drainWake() const {
  char buffer[64];
  // Ends when the empty non-blocking pipe makes read fail. The bytes carry no meaning; the flags
  // tell what happened.
  while (read(gWakePipe[0], buffer, sizeof buffer) > 0) {
  }
}

int TerminalSignals::terminationSignal() const { return gEndSignal; }
bool TerminalSignals::takeStopRequest() { return take(gStopRequested); }
bool TerminalSignals::takeContinued() { return take(gContinued); }
bool TerminalSignals::takeResized() { return take(gResized); }

void TerminalSignals::requestTermination() {
  // A signal that has already arrived keeps its number.
  if (gEndSignal == 0) gEndSignal = SIGHUP;
}

void TerminalSignals::setSuspended(bool suspended) { gSuspended = suspended ? 1 : 0; }

void TerminalSignals::stopProcess() {
  struct sigaction ours {};
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(SIGTSTP, &standard, &ours);
  // Execution halts here until SIGCONT, whose handler still sets gContinued; the caller clears
  // that with takeContinued if it redraws by itself.
  std::raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace ondrava::console
