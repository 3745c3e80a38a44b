/*
 * Points descriptor 2 at a temporary file while curses owns the screen and copies the file to the
 * real standard error at the end. The constructor duplicates the real descriptor before resume()
 * replaces it; afterwards pause() and resume() only swap which of the two descriptor 2 refers to.
 */
#include "console/stderr_capture.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "console/raw_write.hpp"

namespace ondrava::console {

StderrCapture::StderrCapture() {
  const char* folder = std::getenv("TMPDIR");
  std::string path = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/ondrava-stderr-XXXXXX";
  // Neither descriptor is for the programs started from here.
  file_ = mkostemp(path.data(), O_CLOEXEC);
  if (file_ < 0) return;  // without a file standard error stays where it is
  // The open descriptor keeps the data reachable, and without a name nothing stays behind in the
  // folder even after a crash.
  unlink(path.c_str());
  real_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (real_ < 0) {
    close(file_);
    file_ = -1;
    return;
  }
  resume();
}

StderrCapture::~StderrCapture() {
  if (file_ < 0) return;
  flushCapturedStderr(file_, real_);
  close(file_);
  close(real_);
}

void StderrCapture::pause() {
  if (file_ >= 0) dup2(real_, STDERR_FILENO);
}

void StderrCapture::resume() {
  if (file_ >= 0) dup2(file_, STDERR_FILENO);
}

void flushCapturedStderr(int fileFd, int realFd) {
  if (fileFd < 0 || realFd < 0) return;
  dup2(realFd, STDERR_FILENO);
  if (lseek(fileFd, 0, SEEK_SET) < 0) return;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(fileFd, buffer, sizeof buffer);
    if (got <= 0) return;
    writeAll(realFd, buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace ondrava::console
