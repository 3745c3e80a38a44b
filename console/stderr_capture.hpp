#pragma once

namespace ondrava::console {

// Keeps what the program writes to standard error while the screen belongs
// to curses (it would scribble over the display) and writes it out to the
// real standard error at the end.
class StderrCapture {
 public:
  StderrCapture();
  ~StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // The real standard error back for an external program, and away again.
  void pause();
  void resume();

  // For the crash handler, which copies the kept text with raw calls.
  int realFd() const { return real_; }
  int fileFd() const { return file_; }

 private:
  int real_ = -1;
  int file_ = -1;
};

// Writes what the file holds from its start to fd, and fd back as standard
// error; uses only async-signal-safe calls.
void flushCapturedStderr(int fileFd, int realFd);

}  // namespace ondrava::console
