#include "mathematics/process_data_file.hpp"

#include <fstream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mathematics/data_file.hpp"
#include "mathematics/report_lines.hpp"
#include "text/cp866.hpp"
#include "text/locale_encoding.hpp"
#include "text/result_line.hpp"
#include "ui/drawing.hpp"
#include "ui/input_file.hpp"
#include "ui/journal_record.hpp"

namespace ondrava::mathematics {
namespace {

// The echo of the file name, the line before the results.
constexpr std::string_view kFileNameEcho = "Имя входного файла: ";

ui::ResultLines linesOf(const std::vector<std::string>& lines) {
  ui::ResultLines result;
  for (const auto& line : lines) result.add(line);
  return result;
}

void show(ui::Screen& screen, const std::vector<std::string>& lines, bool beepFirst) {
  ui::showMessages(screen, screen.layout.resultsWindow, linesOf(lines), beepFirst, true);
}

std::optional<DataColumns> workArrays() {
  try {
    DataColumns columns;
    columns.x.reserve(kMostValues);
    columns.y.reserve(kMostValues);
    return columns;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

std::string readError() { return text::toCp866("Произошла ошибка при чтении файла."); }

// Why nothing was computed, or nothing when the file was read.
std::optional<std::string> readFailure(ReadStatus status, Record record) {
  switch (status) {
    case ReadStatus::complete:
      return std::nullopt;
    case ReadStatus::unreadable:
      return readError();
    case ReadStatus::tooManyValues:
      return text::ResultLine()
          .text("В файле больше ")
          .i(4, kMostValues)
          .text(record == Record::pair ? " пар; расчет не выполнен." : " значений; расчет не выполнен.")
          .str();
  }
  return readError();
}

// Reads the file and shows the count and the tool's results, which the
// journal keeps under the file's name; false when the file could not be read.
bool readAndReport(ui::Screen& screen, std::istream& in, DataTool tool, DataColumns& columns, const ui::FileName& name,
                   const ui::MenuItem& itemText) {
  const Record record = tool == DataTool::statistics ? Record::singleValue : Record::pair;
  if (const auto failure = readFailure(readDataFile(in, record, columns), record)) {
    show(screen, {*failure}, true);
    return false;
  }
  const std::string count = countLine(columns.count());
  const std::vector<std::string> results = tool == DataTool::statistics
                                               ? statisticsLines(computeStatistics(columns.x))
                                               : regressionLines(computeRegression(columns.x, columns.y));
  show(screen, {count}, false);
  show(screen, results, false);
  if (screen.journal != nullptr) {
    std::vector<std::string> block = {text::ResultLine().text(kFileNameEcho).bytes(name.trimmed()).str(), count};
    block.insert(block.end(), results.begin(), results.end());
    ui::keepInJournal(screen, itemText.trimmed(), linesOf(block).lines());
  }
  return true;
}

}  // namespace

void processDataFile(ui::Screen& screen, DataTool tool, const ui::MenuItem& itemText) {
  std::optional<DataColumns> columns = workArrays();
  if (!columns) {
    show(screen, {text::toCp866("Не хватает оперативной памяти.")}, true);
    return;
  }
  const std::optional<ui::FileName> name = ui::askInputFile(screen, "Имя входного файла=►", kFileNameEcho);
  if (!name) return;
  std::ifstream in(text::toLocaleEncoding(name->trimmed()), std::ios::binary);
  if (!in.is_open()) {
    show(screen, {readError()}, true);
    return;
  }
  if (tool != DataTool::harmonicAnalysis && !readAndReport(screen, in, tool, *columns, *name, itemText)) return;
  show(screen, {text::toCp866("Файл обработан.")}, true);
}

}  // namespace ondrava::mathematics
