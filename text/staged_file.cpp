#include "text/staged_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace ondrava::text {
namespace {

constexpr std::string_view kSuffix = ".part";

// The file a path names, through symbolic links; the path itself when it
// names nothing yet.
std::string targetOf(const std::string& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

// As an existing file keeps its mode when it is written over, and a new one
// gets the umask's, not mkstemp's owner-only.
mode_t modeFor(const std::string& target) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0) return existing.st_mode & 0777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

int StagedFile::create(const std::string& path, int& descriptor) {
  discard();
  const std::string target = targetOf(path);
  std::string name = target + ".XXXXXX" + std::string(kSuffix);
  const int fd = ::mkostemps(name.data(), static_cast<int>(kSuffix.size()), O_CLOEXEC);
  if (fd < 0) return errno;
  partial_ = name;
  target_ = target;
  if (::fchmod(fd, modeFor(target)) != 0) {
    const int error = errno;
    ::close(fd);
    discard();
    return error;
  }
  descriptor = fd;
  return 0;
}

int StagedFile::finish() {
  if (partial_.empty()) return ENOENT;
  if (std::rename(partial_.c_str(), target_.c_str()) != 0) return errno;
  partial_.clear();
  return 0;
}

void StagedFile::discard() {
  if (partial_.empty()) return;
  std::remove(partial_.c_str());
  partial_.clear();
}

}  // namespace ondrava::text
