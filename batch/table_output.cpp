#include "batch/table_output.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/same_file.hpp"

namespace ondrava::batch {
namespace {

// Whether a file renamed over the path leaves it what it is to its other
// names, its owner and the permissions it has; a standard stream named by
// a path (/dev/stdout) is written as the stream.
bool replaceable(const std::string& path) {
  if (text::isSameFile(STDOUT_FILENO, path) || text::isSameFile(STDERR_FILENO, path)) return false;
  struct stat existing {};
  if (::stat(path.c_str(), &existing) != 0) return true;
  return S_ISREG(existing.st_mode) && existing.st_nlink == 1 && existing.st_uid == ::geteuid() &&
         ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

int TableOutput::open(const std::string& path) {
  int descriptor = -1;
  if (path == "-") {
    file_.emplace(STDOUT_FILENO);
  } else if (replaceable(path) && staged_.create(path, descriptor) == 0) {
    file_.emplace(descriptor);
  } else {
    file_.emplace(path);
  }
  // Staged and regular files keep their buffer; what is read as it comes gets each station.
  if (!file_->isRegularFile()) file_->handOverEachStation();
  return file_->isOpen() ? 0 : file_->error();
}

bool TableOutput::keep() {
  if (!file_->close()) {
    staged_.discard();
    return false;
  }
  if (!staged_.partialPath().empty()) error_ = staged_.finish();
  return error_ == 0;
}

}  // namespace ondrava::batch
