#pragma once

#include <string>

namespace ondrava::text {

// A file written beside its path, under the path's name followed by six
// random characters and ".part", and renamed over the path once complete:
// until then the path keeps the file it had, or stays free. The partial
// file goes with the object unless it was renamed.
//
//   StagedFile staged;
//   int fd = -1;
//   if (staged.create(path, fd) != 0) ...;
//   ... write and close fd ...
//   if (staged.finish() != 0) ...;
class StagedFile {
 public:
  StagedFile() = default;
  ~StagedFile() { discard(); }
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // Creates the partial file beside the file the path (in the locale's
  // encoding) names, through a symbolic link beside its target, with the
  // mode of the file there or, for a new one, 0666 less the umask. 0 and
  // its descriptor, open for writing and the caller's to close; or the
  // errno of the failure.
  int create(const std::string& path, int& descriptor);

  // The name of the partial file, empty when there is none.
  const std::string& partialPath() const { return partial_; }

  // Renames the partial file over the path: 0 or the errno.
  int finish();

  // Removes the partial file, if any.
  void discard();

 private:
  std::string target_;
  std::string partial_;
};

}  // namespace ondrava::text
