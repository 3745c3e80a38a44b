#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/result_journal.hpp"

namespace ondrava::app {

// A journal file the result blocks are appended to in UTF-8, each under a
// line with the local time and the item's name and followed by a blank
// line. Each block reaches the file at once, so a block shown is a block
// kept, whatever ends the run. After a failed write the journal stops.
class FileJournal final : public ui::ResultJournal {
 public:
  // The path in the locale's encoding; the file is created when missing.
  explicit FileJournal(const std::string& path);
  ~FileJournal() override;
  FileJournal(const FileJournal&) = delete;
  FileJournal& operator=(const FileJournal&) = delete;

  // The errno of the failed opening, 0 when the journal is open.
  int openError() const { return openError_; }

  void record(std::string_view itemName, std::span<const ui::MessageLine> lines) override;

 private:
  int fd_ = -1;
  int openError_ = 0;
};

}  // namespace ondrava::app
