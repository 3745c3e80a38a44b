#include "formats/in_child_process.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace ondrava::formats {

std::string faultInChild(const std::function<void()>& work) {
  const pid_t child = ::fork();
  if (child < 0) return {};
  if (child == 0) {
    // The program's handlers would restore the terminal or wake its loop:
    // the child ends as a plain process does.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (int signal = 1; signal < NSIG; ++signal) sigaction(signal, &standard, nullptr);
    try {
      work();
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);  // no exit handlers, no buffers of the parent's written twice
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return {};
  }
  if (WIFSIGNALED(status)) {
    return "signal " + std::to_string(WTERMSIG(status)) + ", " + ::strsignal(WTERMSIG(status));
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) return "exit status " + std::to_string(WEXITSTATUS(status));
  return {};
}

}  // namespace ondrava::formats
