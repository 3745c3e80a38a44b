/*
 * Unlinks one unfinished file when a signal is about to end the process, then lets the signal end
 * it. The constructor publishes the path in a global for the handler and saves each signal's
 * former action, which the destructor puts back.
 */
#include "batch/removal_on_signals.hpp"

#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>

namespace ondrava::batch {
namespace {

constexpr std::array kSignals = {SIGINT, SIGTERM, SIGHUP};

// What the handler removes; the signal handlers' own state.
std::atomic<const char*> gRemoved{nullptr};
std::array<struct sigaction, kSignals.size()> gPrevious{};

extern "C" void removeAndEnd(int signal) {
  if (const char* path = gRemoved.load()) ::unlink(path);
  // The default action takes the signal once this handler returns.
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(signal, &standard, nullptr);
  raise(signal);
}

}  // namespace

RemovalOnSignals::RemovalOnSignals(const std::string& path) {
  // Set before the handlers are installed, so that a signal arriving in between finds the path.
  gRemoved = path.c_str();
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    sigaction(kSignals[i], nullptr, &gPrevious[i]);
    if (gPrevious[i].sa_handler == SIG_IGN) continue;
    struct sigaction ours {};
    ours.sa_handler = removeAndEnd;
    // Other signals wait while the handler runs, so a second one cannot interrupt the removal.
    sigfillset(&ours.sa_mask);
    sigaction(kSignals[i], &ours, nullptr);
  }
}

RemovalOnSignals::~RemovalOnSignals() {
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &gPrevious[i], nullptr);
  gRemoved = nullptr;
}

}  // namespace ondrava::batch
