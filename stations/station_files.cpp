#include "stations/station_files.hpp"

#include <sys/stat.h>

#include "text/locale_encoding.hpp"

namespace ondrava::stations {

bool fileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool sameFile(const std::string& a, const std::string& b) {
  struct stat first {
  }, second{};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

TableFile::TableFile(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {
  if (file_ != nullptr) std::setvbuf(file_, nullptr, _IOFBF, 1 << 20);
}

TableFile::~TableFile() {
  if (file_ != nullptr) std::fclose(file_);
}

bool TableFile::writeLine(std::string_view line) {
  if (file_ == nullptr || failed_) return false;
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fputc('\n', file_) == EOF) failed_ = true;
  return !failed_;
}

bool TableFile::close() {
  if (file_ == nullptr) return false;
  const bool flushed = std::fflush(file_) == 0;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  return !failed_ && flushed && closed;
}

bool GridFileAppender::appendLine(std::string_view fileName, std::string_view line) {
  const std::string path = text::toLocaleEncoding(fileName);
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (file == nullptr) return false;
  const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size() && std::fputc('\n', file) != EOF;
  return std::fclose(file) == 0 && written;
}

}  // namespace ondrava::stations
