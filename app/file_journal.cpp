#include "app/file_journal.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "text/cp866.hpp"

namespace ondrava::app {
namespace {

std::string localTime() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  char text[32];
  return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts));
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (written == 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}

}  // namespace

FileJournal::FileJournal(const std::string& path) {
  do {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) openError_ = errno;
}

FileJournal::~FileJournal() {
  if (fd_ >= 0) ::close(fd_);
}

void FileJournal::record(std::string_view itemName, std::span<const ui::MessageLine> lines) {
  if (fd_ < 0) return;
  std::string block = localTime() + "  " + text::screenToUtf8(itemName) + '\n';
  for (const ui::MessageLine& line : lines) block += text::screenToUtf8(line.trimmed()) + '\n';
  block += '\n';
  if (!writeAll(fd_, block)) {
    ::close(fd_);
    fd_ = -1;
  }
}

}  // namespace ondrava::app
