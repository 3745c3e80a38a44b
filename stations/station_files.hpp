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
  bool isRegularFile() const { return file_.isRegularFile(); }
  bool writeLine(std::string_view line) override;
  bool writeLines(std::string_view lines) override;
  bool stationEnded() override { return !eachStation_ || file_.flush(); }
  // Each station reaches the system as it ends, for a reader at the other
  // end of a pipe or a terminal, and a failure to write is the station's.
  void handOverEachStation() { eachStation_ = true; }
  // False when any write, the flush or the close failed.
  bool close() { return file_.close(); }
  // The errno of the first failure, 0 while there is none.
  int error() const { return file_.error(); }

 private:
  text::OutputFile file_;
  bool eachStation_ = false;
};

// Opens file II of the paired grids at this path, anew at each call.
SecondFileOpener secondFileAt(std::string path);

// Grid files appended to, a line at a time, in the current directory.
class GridFileAppender final : public GridFiles {
 public:
  bool appendLine(std::string_view fileName, std::string_view line) override;
};

}  // namespace ondrava::stations
