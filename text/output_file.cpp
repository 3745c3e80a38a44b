#include "text/output_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace ondrava::text {

OutputFile::OutputFile(const std::string& path, Mode mode) {
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::append ? O_APPEND : O_TRUNC);
  do {
    fd_ = ::open(path.c_str(), flags, 0666);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  buffer_.reserve(kBufferSize);
}

OutputFile::OutputFile(int descriptor) : fd_(descriptor) {
  if (fd_ < 0) {
    error_ = EBADF;
    return;
  }
  buffer_.reserve(kBufferSize);
}

OutputFile::~OutputFile() { close(); }

void OutputFile::write(std::string_view bytes) {
  if (!ok()) return;
  if (fd_ < 0) {
    error_ = EBADF;
    return;
  }
  if (buffer_.size() + bytes.size() > kBufferSize) flush();
  if (bytes.size() >= kBufferSize) {
    writeOut(bytes);
  } else {
    buffer_ += bytes;
  }
}

bool OutputFile::close() {
  if (fd_ < 0) return ok();
  flush();
  // Linux releases the descriptor even when close is interrupted, and the
  // data has been handed over by then: only other errors are failures.
  if (::close(fd_) != 0 && errno != EINTR && ok()) error_ = errno;
  fd_ = -1;
  buffer_ = std::string();
  return ok();
}

bool OutputFile::flush() {
  if (fd_ < 0) return false;
  writeOut(buffer_);
  buffer_.clear();
  return ok();
}

bool OutputFile::isRegularFile() const {
  struct stat status {};
  return fd_ >= 0 && ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode);
}

// write() may take part of the bytes, or be interrupted before any.
void OutputFile::writeOut(std::string_view bytes) {
  while (!bytes.empty() && ok()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (written == 0) {
      error_ = EIO;
    } else if (errno != EINTR) {
      error_ = errno;
    }
  }
}

}  // namespace ondrava::text
