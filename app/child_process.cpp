/*
 * Runs a program as a child process and blocks until it ends. run() builds a C argument array, has
 * a scoped object ignore the keyboard's signals, spawns the child with default signal handling and
 * an empty mask, and waits for it. The scoped object puts the old handling back on each return
 * after it is made.
 */
#include "app/child_process.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>

extern char** environ;

namespace ondrava::app {
namespace {

constexpr int kKeyboardSignals[] = {SIGINT, SIGQUIT, SIGTSTP};

// Ignores the keyboard's signals in this process for its lifetime, as
// system() does, so Ctrl+C in the child does not end the program.
class KeyboardSignalsIgnored {
 public:
  KeyboardSignalsIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (int i = 0; i < 3; ++i) sigaction(kKeyboardSignals[i], &ignore, &saved_[i]);
  }
  ~KeyboardSignalsIgnored() {
    for (int i = 0; i < 3; ++i) sigaction(kKeyboardSignals[i], &saved_[i], nullptr);
  }
  KeyboardSignalsIgnored(const KeyboardSignalsIgnored&) = delete;
  KeyboardSignalsIgnored& operator=(const KeyboardSignalsIgnored&) = delete;

 private:
  struct sigaction saved_[3]{};
};

}  // namespace

bool PosixChildProcesses::run(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return false;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers lead into argv's own strings, which must stay unchanged until the spawn.
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  KeyboardSignalsIgnored ignored;
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (const int signal : kKeyboardSignals) sigaddset(&defaults, signal);
  sigaddset(&defaults, SIGTERM);
  sigaddset(&defaults, SIGHUP);
  sigset_t noMask;
  sigemptyset(&noMask);
  // Ignored signals and the signal mask survive exec, so without these settings the child would
  // ignore Ctrl+C as well.
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &noMask);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  pid_t child = 0;
  const int started = posix_spawnp(&child, args[0], nullptr, &attributes, args.data(), environ);
  posix_spawnattr_destroy(&attributes);
  if (started != 0) return false;
  int status = 0;
  // A signal handled here can interrupt the wait, which then starts again. The child's exit status
  // does not change the result.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return true;
}

}  // namespace ondrava::app
