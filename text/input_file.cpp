/*
 * Classifies a path by its type and read permission, and gives the size of regular files.
 */
#include "text/input_file.hpp"

#include <sys/stat.h>
#include <unistd.h>

namespace ondrava::text {

InputFile inputFileKind(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return InputFile::missing;
  // The type is tested before the permission, so a pipe without read permission is still
  // notRegular.
  if (!S_ISREG(info.st_mode)) return InputFile::notRegular;
  return ::access(path.c_str(), R_OK) == 0 ? InputFile::readable : InputFile::unreadable;
}

std::optional<std::uint64_t> regularFileSize(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(info.st_size);
}

}  // namespace ondrava::text
