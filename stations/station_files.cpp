/*
 * Writes table and grid lines to files, and makes the opener for the second input file.
 */
#include "stations/station_files.hpp"

#include <fstream>

#include "text/locale_encoding.hpp"

namespace ondrava::stations {

bool TableFile::writeLine(std::string_view line) {
  file_.write(line);
  file_.write("\n");
  return file_.ok();
}

bool TableFile::writeLines(std::string_view lines) {
  file_.write(lines);
  return file_.ok();
}

SecondFileOpener secondFileAt(std::string path) {
  // The opener keeps its own copy of the path, and each call starts a new stream at the file's
  // beginning.
  return [path = std::move(path)]() -> std::unique_ptr<std::istream> {
    auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*file) return nullptr;
    return file;
  };
}

bool GridFileAppender::appendLine(std::string_view fileName, std::string_view line) {
  text::OutputFile file(text::toLocaleEncoding(fileName), text::OutputFile::Mode::append);
  file.write(line);
  file.write("\n");
  // Closing before returning lets the result cover the whole append.
  return file.close();
}

}  // namespace ondrava::stations
