/*
 * Opens a command's input and tells whether an output would fall on it; the check belongs before
 * the output is opened or written.
 */
#include "batch/command_input.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "text/same_file.hpp"

namespace ondrava::batch {

std::istream* openCommandInput(const std::string& path, std::ifstream& file, const BatchMessages& say,
                               std::ostream& messages) {
  if (path == "-") return &std::cin;
  struct stat info {};
  // Opening a folder for reading can succeed and fail only at the first read, so it is refused
  // here.
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    messages << say.cannotOpen(path, EISDIR) << '\n';
    return nullptr;
  }
  file.open(path, std::ios::binary);
  if (!file) {
    messages << say.cannotOpen(path, errno) << '\n';
    return nullptr;
  }
  return &file;
}

// A redirected stream has no path, so "-" is compared by its descriptor.
bool destroysInput(const std::string& output, const std::string& input) {
  if (output == "-")
    return input == "-" ? text::isSameFile(STDOUT_FILENO, STDIN_FILENO) : text::isSameFile(STDOUT_FILENO, input);
  return input == "-" ? text::isSameFile(STDIN_FILENO, output) : text::isSameFile(output, input);
}

}  // namespace ondrava::batch
