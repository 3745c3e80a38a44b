#pragma once

#include <string>
#include <string_view>

#include "stations/station_processor.hpp"
#include "stations/station_reader.hpp"
#include "text/output_file.hpp"

namespace ondrava::stations {

// A table file, created or replaced, through one large buffer; closed on
// every way out.
class TableFile final : public LineOutput {
 public:
  explicit TableFile(const std::string& path) : file_(path, text::OutputFile::Mode::replace) {}
  // An open descriptor, such as standard output.
  explicit TableFile(int descriptor) : file_(descriptor) {}

  bool isOpen() const { return file_.ok(); }
  bool writeLine(std::string_view line) override;
  bool writeLines(std::string_view lines) override;
  // False when any write, the flush or the close failed.
  bool close() { return file_.close(); }
  // The errno of the first failure, 0 while there is none.
  int error() const { return file_.error(); }

 private:
  text::OutputFile file_;
};

// Opens file II of the paired grids at this path, anew at each call.
SecondFileOpener secondFileAt(std::string path);

// Grid files appended to, a line at a time, in the current directory.
class GridFileAppender final : public GridFiles {
 public:
  bool appendLine(std::string_view fileName, std::string_view line) override;
};

}  // namespace ondrava::stations
