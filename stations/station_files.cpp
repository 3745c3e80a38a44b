#include "stations/station_files.hpp"

#include "text/locale_encoding.hpp"

namespace ondrava::stations {

bool TableFile::writeLine(std::string_view line) {
  file_.write(line);
  file_.write("\n");
  return file_.ok();
}

bool GridFileAppender::appendLine(std::string_view fileName, std::string_view line) {
  text::OutputFile file(text::toLocaleEncoding(fileName), text::OutputFile::Mode::append);
  file.write(line);
  file.write("\n");
  return file.close();
}

}  // namespace ondrava::stations
