/*
 * Decides whether two files are one by the device and inode that stat and fstat report. When
 * either lookup fails the answer is false, so a path that names nothing yet matches no file.
 */
#include "text/same_file.hpp"

#include <sys/stat.h>

namespace ondrava::text {
namespace {

bool sameInode(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool regularFileAt(int descriptor, struct stat& info) {
  return ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

bool isSameFile(const std::string& first, const std::string& second) {
  struct stat a {};
  struct stat b {};
  return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && sameInode(a, b);
}

bool isSameFile(int descriptor, const std::string& path) {
  struct stat a {};
  struct stat b {};
  // One inode has one type, so testing the descriptor alone is enough.
  return regularFileAt(descriptor, a) && ::stat(path.c_str(), &b) == 0 && sameInode(a, b);
}

bool isSameFile(int first, int second) {
  struct stat a {};
  struct stat b {};
  return regularFileAt(first, a) && regularFileAt(second, b) && sameInode(a, b);
}

}  // namespace ondrava::text
