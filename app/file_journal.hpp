#pragma once

#include <span>
#include <string>
#include <string_view>

#include "text/output_file.hpp"
#include "ui/result_journal.hpp"

namespace ondrava::app {

// A journal file the result blocks are appended to in UTF-8, each under a
// line with the local time and the item's name and followed by a blank
// line. Each block reaches the file at once, so a block shown is a block
// kept, whatever ends the run. After a failed write the journal stops,
// saying so once on the screen.
class FileJournal final : public ui::ResultJournal {
 public:
  // The path in the locale's encoding; the file is created when missing.
  explicit FileJournal(const std::string& path) : path_(path), file_(path, text::OutputFile::Mode::append) {}

  // The errno of the failed opening, 0 when the journal is open.
  int openError() const { return file_.error(); }

  // The errno of the write that failed, 0 while every block is kept.
  int writeError() const { return file_.error(); }

  std::string record(std::string_view itemName, std::span<const ui::MessageLine> lines) override;
  std::string file() const override { return path_; }

 private:
  std::string path_;
  text::OutputFile file_;
};

}  // namespace ondrava::app
