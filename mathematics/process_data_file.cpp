/*
 * Takes one tool from the file prompt to the journal. processDataFile gets the memory, the name
 * and the open stream; readAndCompute turns the stream into an Outcome without touching the
 * screen; readAndReport shows that Outcome and records it. Errors and results alike are displayed
 * through show. Only a computed result reaches the journal and the closing message.
 */
#include "mathematics/process_data_file.hpp"

#include <algorithm>
#include <fstream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mathematics/data_file.hpp"
#include "mathematics/harmonic_analysis.hpp"
#include "mathematics/harmonic_lines.hpp"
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

// The lines pass through the message buffer a buffer full at a time, under
// one separator.
void show(ui::Screen& screen, const std::vector<std::string>& lines, bool beepFirst) {
  // Only the first chunk passes true for the last two arguments, so a report of several chunks
  // beeps once at most. An empty vector shows nothing.
  for (std::size_t first = 0; first < lines.size(); first += ui::MessageLines::kCount) {
    ui::ResultLines chunk;
    for (std::size_t i = first; i < std::min(lines.size(), first + ui::MessageLines::kCount); ++i) chunk.add(lines[i]);
    ui::showMessages(screen, screen.layout.resultsWindow, chunk, beepFirst && first == 0, first == 0);
  }
}

// Reserves room for kMostValues in both columns at once, so a shortage of memory ends the run
// before the user is asked for a name. The harmonic analysis reads into a TimeSeries of its own
// and leaves these columns unused.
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
  // The three cases above return by themselves; this gives the function a value for a status
  // outside them.
  return readError();
}

// What one run of a tool made of its file.
struct Outcome {
  std::vector<std::string> lines;  // the count and the results, or why there are none
  bool read = false;               // the lines begin with the count
  // Never true without read: failedRead clears both.
  bool computed = false;
};

Outcome failedRead(const std::string& failure) { return {{failure}, false, false}; }

Outcome readAndCompute(std::istream& in, DataTool tool, DataColumns& columns) {
  std::vector<std::string> results;
  int count = 0;
  // Only the harmonic branch can clear this. Statistics and regression count as computed even when
  // some of their values are undefined, so a file with a single pair still reaches the journal,
  // with its notes.
  bool computed = true;
  if (tool == DataTool::harmonicAnalysis) {
    TimeSeries series;
    const ReadStatus read = readTimeSeries(in, kMostValues, series);
    // Whether the file held pairs or single values is known only after reading, so the wording of
    // the limit message follows timesGiven rather than the tool.
    if (const auto failure = readFailure(read, series.timesGiven ? Record::pair : Record::singleValue)) {
      return failedRead(*failure);
    }
    const HarmonicAnalysis analysis = analyseHarmonics(series, {});
    computed = analysis.problem == HarmonicProblem::none;
    results = computed ? harmonicScreenLines(analysis) : harmonicProblemLines(analysis);
    count = series.count();
  } else {
    const Record record = tool == DataTool::statistics ? Record::singleValue : Record::pair;
    if (const auto failure = readFailure(readDataFile(in, record, columns), record)) return failedRead(*failure);
    results = tool == DataTool::statistics ? statisticsLines(computeStatistics(columns.x))
                                           : regressionLines(computeRegression(columns.x, columns.y));
    count = columns.count();
  }
  // The count must stay the first line: readAndReport splits it from the results by position.
  Outcome outcome{{countLine(count)}, true, computed};
  outcome.lines.insert(outcome.lines.end(), results.begin(), results.end());
  return outcome;
}

// Reads the file and shows the count and the tool's results, which the
// journal keeps under the file's name; false when nothing was computed.
bool readAndReport(ui::Screen& screen, std::istream& in, DataTool tool, DataColumns& columns, const ui::FileName& name,
                   const ui::MenuItem& itemText) {
  const Outcome outcome = readAndCompute(in, tool, columns);
  if (!outcome.read) {
    show(screen, outcome.lines, true);
    return false;
  }
  // The count is shown by itself and silently; the results follow as a second message, which beeps
  // only when the computation failed. Since read is true, the vector holds at least the count, and
  // both front() and begin() + 1 are valid.
  show(screen, {outcome.lines.front()}, false);
  show(screen, {outcome.lines.begin() + 1, outcome.lines.end()}, !outcome.computed);
  if (!outcome.computed) return false;
  // Without a journal the run still succeeds; the block is just not kept. With one, the echo of
  // the file name goes before the count and the results.
  if (screen.journal != nullptr) {
    std::vector<ui::MessageLine> block = {
        ui::MessageLine(text::ResultLine().text(kFileNameEcho).bytes(name.trimmed()).str())};
    for (const std::string& line : outcome.lines) block.emplace_back(line);
    ui::keepInJournal(screen, itemText.trimmed(), block);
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
  // Binary mode leaves line ends untranslated, so the readers get the bytes as they stand in the
  // file.
  std::ifstream in(text::toLocaleEncoding(name->trimmed()), std::ios::binary);
  if (!in.is_open()) {
    show(screen, {readError()}, true);
    return;
  }
  // On false the reason is already on the screen, so the closing message is left out.
  if (!readAndReport(screen, in, tool, *columns, *name, itemText)) return;
  show(screen, {text::toCp866("Файл обработан.")}, true);
}

}  // namespace ondrava::mathematics
