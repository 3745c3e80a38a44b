/*
 * Asks stat, which follows links; whatever is not a directory counts.
 */
#include "text/file_exists.hpp"

#include <sys/stat.h>

namespace ondrava::text {

bool fileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

}  // namespace ondrava::text
