#pragma once

#include <string>
#include <string_view>

#include "stations/station_processor.hpp"
#include "text/output_file.hpp"

namespace ondrava::stations {

// A table file, created or replaced, through one large buffer; closed on
// every way out.
class TableFile final : public LineOutput {
 public:
  explicit TableFile(const std::string& path) : file_(path, text::OutputFile::Mode::replace) {}

  bool isOpen() const { return file_.ok(); }
  bool writeLine(std::string_view line) override;
  // False when any write, the flush or the close failed.
  bool close() { return file_.close(); }

 private:
  text::OutputFile file_;
};

// Grid files appended to, a line at a time, in the current directory.
class GridFileAppender final : public GridFiles {
 public:
  bool appendLine(std::string_view fileName, std::string_view line) override;
};

}  // namespace ondrava::stations
