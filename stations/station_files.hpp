#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "stations/station_processor.hpp"

namespace ondrava::stations {

// Paths are in the locale's encoding.
bool fileExists(const std::string& path);

// True when both paths name one existing file (same device and inode).
bool sameFile(const std::string& a, const std::string& b);

// A table file, created or replaced; closed on every way out.
class TableFile final : public LineOutput {
 public:
  explicit TableFile(const std::string& path);
  ~TableFile() override;
  TableFile(const TableFile&) = delete;
  TableFile& operator=(const TableFile&) = delete;

  bool isOpen() const { return file_ != nullptr; }
  bool writeLine(std::string_view line) override;
  // False when any write, the flush or the close failed.
  bool close();

 private:
  std::FILE* file_;
  bool failed_ = false;
};

// Grid files appended to, a line at a time, in the current directory.
class GridFileAppender final : public GridFiles {
 public:
  bool appendLine(std::string_view fileName, std::string_view line) override;
};

}  // namespace ondrava::stations
