#pragma once

#include <optional>
#include <string>

#include "stations/station_files.hpp"
#include "text/staged_file.hpp"

namespace ondrava::batch {

// The table file of a command run. A file is written beside its path and
// renamed over it when the run keeps it, so that a run that fails or is cut
// short leaves the path as it was. Written in place, as the path is, where
// a renamed file would not be what the path names now: standard output
// ("-") or a path to it (/dev/stdout), a pipe or a device, a file with
// other names or of another owner, a file in a folder that takes no new
// file. A pipe, a terminal, a socket or a device gets each station's lines
// as the station ends.
class TableOutput {
 public:
  // 0 or the errno of the failure to open.
  int open(const std::string& path);

  stations::TableFile& file() { return *file_; }

  // The file beside the path while there is one, empty otherwise.
  const std::string& partialPath() const { return staged_.partialPath(); }

  // Closes the table and keeps it under its path; false when a write, the
  // close or the renaming failed. Without it nothing written beside the
  // path is kept.
  bool keep();

  // The errno of the first failure, 0 while there is none.
  int error() const { return error_ != 0 ? error_ : file_->error(); }

 private:
  text::StagedFile staged_;  // destroyed after the file is closed
  std::optional<stations::TableFile> file_;
  int error_ = 0;
};

}  // namespace ondrava::batch
