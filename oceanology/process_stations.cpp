/*
 * Carries out one interactive run over a station file. It allocates the level table, asks for the
 * input names, detects the format, asks for depth or pressure if the format does not settle it,
 * opens the reader and asks for the output file. The run itself then reports through
 * ScreenProgress, and its end is turned into a message. Esc at a prompt gives RunStatus::escaped,
 * while other endings, failures included, give RunStatus::finished. The session carries the
 * depth-or-pressure answer and the last station header.
 */
#include "oceanology/process_stations.hpp"

#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <new>
#include <optional>
#include <variant>

#include "formats/peeked_input.hpp"
#include "formats/station_input.hpp"
#include "formats/station_run_setup.hpp"
#include "seawater/seawater.hpp"
#include "stations/read_problems.hpp"
#include "stations/station_files.hpp"
#include "stations/station_processors.hpp"
#include "text/cp866.hpp"
#include "text/input_file.hpp"
#include "text/locale_encoding.hpp"
#include "text/result_line.hpp"
#include "text/same_file.hpp"
#include "text/word_wrap.hpp"
#include "ui/drawing.hpp"
#include "ui/input_file.hpp"
#include "ui/input_forms.hpp"
#include "ui/keyboard.hpp"
#include "ui/message_lines.hpp"

namespace ondrava::oceanology {
namespace {

using namespace stations;

using text::ResultLine;
using ui::FileName;
using ui::ResultLines;

// The screen catches up with a run at most this often.
constexpr auto kPresentInterval = std::chrono::milliseconds(40);

void show(ui::Screen& screen, const ResultLines& lines, bool beep, bool separator) {
  ui::showMessages(screen, screen.layout.resultsWindow, lines, beep, separator);
}

void show(ui::Screen& screen, std::string_view utf8, bool beep, bool separator) {
  show(screen, ResultLines().add(text::toCp866(utf8)), beep, separator);
}

ResultLine named(std::string_view utf8, const FileName& name) {
  return std::move(ResultLine().text(utf8).bytes(name.trimmed()));
}

// The journal's file; empty without one.
std::string journalFile(const ui::Screen& screen) { return screen.journal ? screen.journal->file() : std::string(); }

// The station-by-station messages; the terminal is brought up to date at
// most every few tens of milliseconds, so that it does not slow the run.
class ScreenProgress final : public RunProgress {
 public:
  explicit ScreenProgress(ui::Screen& screen) : screen_(screen) {}

  // Does not call keepUp(): the refresh waits for one of the outcome messages below.
  void stationRead(const StationHeader& header) override {
    show(screen_, ResultLines().add(ResultLine().text("Станция ").i(3, header.number).text(" считана.")), false, true);
  }

  void stationProcessed(const StationHeader& header) override {
    show(screen_, ResultLines().add(ResultLine().text("Станция ").i(3, header.number).text(" обработана.")), false,
         false);
    keepUp();
  }

  void stationPassedOver(const StationHeader& header, Lacking lacking) override {
    const std::string reason(passedOverReason(lacking).russian);
    show(screen_,
         ResultLines()
             .add(ResultLine().text("Станция ").i(3, header.number).text(" пропущена:"))
             .add(text::toCp866(reason + ".")),
         false, false);
    keepUp();
  }

  // Beeps, unlike a station that is merely passed over.
  void stationNotProcessable(const StationHeader& header) override {
    show(screen_,
         ResultLines()
             .add(ResultLine().text("Станция ").i(3, header.number).text(" не обработана:"))
             .add(text::toCp866("глубины не возрастают от поверхности.")),
         true, false);
    keepUp();
  }

 private:
  // Returns at once if less than 40 ms have gone by since the last refresh: with stations 10 ms
  // apart, about every fourth message reaches the terminal. The termination check sits behind the
  // same limit. The steady clock keeps the interval right when the system time is changed.
  void keepUp() {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastPresent_ < kPresentInterval) return;
    lastPresent_ = now;
    screen_.terminal.present(screen_.console);
    // A hang-up or an interrupt ends the program in order, closing the files.
    ui::endIfTerminationRequested(screen_);
  }

  ui::Screen& screen_;
  // Starts at construction, so the first refresh also waits for the full interval.
  std::chrono::steady_clock::time_point lastPresent_ = std::chrono::steady_clock::now();
};

// What the user is told about a failed read.
ResultLines readFailureLines(const RunResult& result, const StationHeader& header, int tableLevels) {
  ResultLines lines;
  lines.add(text::toCp866("Произошла ошибка при чтении файла."));
  const ReadProblemReason reason = readProblemReason(result.read.problem, tableLevels);
  // When the failure is located by profile, the number that follows counts profiles, not lines.
  const char* const place = result.read.profile ? "Профиль " : "Строка ";
  // The kind of reason decides the sentence: a station number and a colon, a place that is itself
  // the subject of the reason, a place and a colon, or the bare reason.
  switch (reason.of) {
    case ReadProblemReason::Of::station:
      lines.add(ResultLine().text("Станция ").i(3, header.number).text(": " + reason.russian + "."));
      break;
    case ReadProblemReason::Of::lineItself:
      lines.add(ResultLine().text(place).integer(result.read.line).text(" " + reason.russian + "."));
      break;
    case ReadProblemReason::Of::line:
      // Without a positive number there is no place to name, so the reason stands alone.
      if (result.read.line > 0) {
        lines.add(ResultLine().text(place).integer(result.read.line).text(": " + reason.russian + "."));
      } else {
        lines.add(ResultLine().text(reason.russian + "."));
      }
      break;
    case ReadProblemReason::Of::nothing:
      lines.add(ResultLine().text(reason.russian + "."));
      break;
  }
  return lines;
}

// What the user is told at the end of a run.
ResultLines endLines(const RunResult& result, const StationHeader& header, int tableLevels) {
  // The first three endings have a fixed sentence. A read failure leaves the switch, because its
  // message depends on the problem, the place and the table size.
  switch (result.end) {
    case RunEnd::finished:
      return ResultLines().add(text::toCp866("Файл обработан."));
    case RunEnd::writeFailure:
      return ResultLines().add(text::toCp866("Произошла ошибка при записи файла."));
    case RunEnd::outOfMemory:
      return ResultLines().add(text::toCp866("Не хватает оперативной памяти."));
    case RunEnd::readFailure:
      break;
  }
  return readFailureLines(result, header, tableLevels);
}

// The memory line is shown only if the table had been allocated. It is just text: the table is
// released by its unique_ptr when processStations() returns.
RunStatus escape(ui::Screen& screen, bool allocated) {
  if (allocated) show(screen, ResultLines().add(ResultLine().text("Station. MemFree=").i(3, 0)), false, true);
  return RunStatus::escaped;
}

// Serves failures as well as success; the status says only that the run was not left with Esc.
RunStatus finish(ui::Screen& screen, const ResultLines& message) {
  show(screen, message, true, true);
  show(screen, ResultLines().add(ResultLine().text("Station. MemFree=").i(3, 0)), true, true);
  return RunStatus::finished;
}

struct InputNames {
  FileName input;
  std::optional<FileName> second;  // of paired grids
};

// The input file, or the two of paired grids; nothing after Esc. File II
// is asked again while one of the grid files named after it is an input.
std::optional<InputNames> askInputFiles(ui::Screen& screen, StationLayout layout, RunMode mode) {
  const bool paired = layout == StationLayout::pairedGrids;
  std::optional<FileName> input = paired ? ui::askInputFile(screen, "Имя I входного файла=►", "Имя I входного файла: ")
                                         : ui::askInputFile(screen, "Имя входного файла=►", "Имя входного файла: ");
  if (!input) return std::nullopt;
  if (!paired) return InputNames{*input, std::nullopt};
  for (;;) {
    std::optional<FileName> second = ui::askInputFile(screen, "Имя II входного файла=►", "Имя II входного файла: ");
    if (!second) return std::nullopt;
    // The grid files take their names from file II, so these can be checked before anything is
    // written.
    const std::optional<std::string> grid = formats::gridFileAmongInputs(
        mode, second->trimmed(), {text::toLocaleEncoding(input->trimmed()), text::toLocaleEncoding(second->trimmed())});
    // Looked up only when no input clashes, so at most one of the two is set and the message below
    // can choose its ending by testing grid.
    const std::optional<std::string> journal =
        grid ? std::nullopt : formats::gridFileAmongInputs(mode, second->trimmed(), {journalFile(screen)});
    if (!grid && !journal) return InputNames{*input, *second};
    show(screen,
         ResultLines()
             .add(ResultLine()
                      .text("Файл сетки ")
                      .bytes(grid ? *grid : *journal)
                      .text(grid ? " совпадает с входным." : " совпадает с журналом."))
             .add(text::toCp866("Повторите ввод.")),
         true, true);
  }
}

// The answer to "Z или P", or how the run ends when there is none.
std::variant<DepthOrPressure, RunStatus> askDepthOrPressure(ui::Screen& screen) {
  show(screen,
       ResultLines()
           .add(text::toCp866("Задана глубина или давление?:"))
           .add(text::toCp866("(1 - глубина; 2- давление)")),
       false, true);
  std::array<float, 1> answer{};
  int countRead = 0;
  if (ui::inputNumbers(screen, text::toCp866("Z или P═►"), 1, answer, countRead) == ui::FormStatus::escaped) {
    return escape(screen, true);
  }
  // The fraction is dropped, so 1.7 counts as 1 and 2.9 as 2, while 0.9 and 3 are refused. A
  // refusal ends the run instead of repeating the question.
  const float choice = std::trunc(answer[0]);
  if (choice != 1.0f && choice != 2.0f) return finish(screen, ResultLines().add(text::toCp866("Ошибка ввода.")));
  return choice == 1.0f ? DepthOrPressure::depth : DepthOrPressure::pressure;
}

// The output file, asked again while it is the input or the journal or
// cannot be created; null after Esc.
std::unique_ptr<TableFile> askOutputFile(ui::Screen& screen, const std::string& inputPath) {
  for (;;) {
    const std::optional<FileName> typed = ui::inputFileName(screen, "Имя выходного файла=►");
    if (!typed) return nullptr;
    const FileName& name = *typed;
    const std::string path = text::toLocaleEncoding(name.trimmed());
    // Compared before TableFile opens the path, so that the input or the journal is not opened for
    // writing.
    const char* const same = text::isSameFile(path, inputPath) ? "Выходной файл совпадает с входным."
                             : text::isSameFile(path, journalFile(screen)) ? "Выходной файл совпадает с журналом."
                                                                           : nullptr;
    if (same != nullptr) {
      show(screen, ResultLines().add(text::toCp866(same)).add(text::toCp866("Повторите ввод.")), true, true);
      continue;
    }
    auto output = std::make_unique<TableFile>(path);
    // On failure the object is discarded with this pass of the loop, and the next name gets a new
    // one.
    if (!output->isOpen()) {
      show(screen,
           ResultLines()
               .add(ResultLine().text("Файл ").bytes(name.trimmed()).text(" не создается."))
               .add(text::toCp866("Повторите ввод.")),
           true, true);
      continue;
    }
    show(screen, ResultLines().add(named("Имя выходного файла: ", name)), false, true);
    return output;
  }
}

}  // namespace

RunStatus processStations(ui::Screen& screen, RunMode mode, StationSession& session) {
  const ui::Settings& settings = screen.settings;
  std::unique_ptr<StationTable> table;
  try {
    // A failed allocation is caught and leaves table null, as does a setting below 1, so both
    // reach the same message below.
    if (settings.maxLevels >= 1) table = std::make_unique<StationTable>(settings.maxLevels);
  } catch (const std::bad_alloc&) {
  }
  // Shows 0 when the table exists and 1 when it does not.
  show(screen, ResultLines().add(ResultLine().text("Station. MemUp=").i(2, table ? 0 : 1)), false, true);
  if (!table) {
    show(screen, "Не хватает оперативной памяти.", true, true);
    return RunStatus::finished;
  }
  const StationLayout layout = stationLayoutNumbered(settings.stationFormat);
  const std::optional<InputNames> names = askInputFiles(screen, layout, mode);
  if (!names) return escape(screen, true);
  const std::optional<FileName>& second = names->second;
  const std::string inputPath = text::toLocaleEncoding(names->input.trimmed());
  std::ifstream inputFile(inputPath, std::ios::binary);
  // Reading goes on through peeked.stream(), not inputFile, since looking at the head may already
  // have consumed bytes. Both objects must live until the run is over.
  formats::PeekedInput peeked(inputFile);
  // An Argo file or a cast is read as such; its pressures or depths are its own.
  formats::InputChoices choices;
  choices.format = formats::formatToRead(layout, std::nullopt, peeked.head());
  choices.inputName = inputPath;
  choices.netcdfInChild = true;
  choices.fileSize = text::regularFileSize(inputPath);
  if (!formats::givesItsOwnLevels(choices.format)) {
    const std::variant<DepthOrPressure, RunStatus> given = askDepthOrPressure(screen);
    // A status here means that the question ended the run and its message has been shown, so it is
    // passed on unchanged.
    if (const RunStatus* ended = std::get_if<RunStatus>(&given)) return *ended;
    choices.given = std::get<DepthOrPressure>(given);
  }
  const std::string secondPath = second ? text::toLocaleEncoding(second->trimmed()) : std::string();
  formats::StationInput opened = formats::openStationInput(choices, peeked.stream(), secondFileAt(secondPath));
  // No reader means that the input could not be opened as a station file; the reason is in
  // opened.message.
  if (!opened.reader) {
    ResultLines lines;
    lines.add(text::toCp866("Произошла ошибка при чтении файла."));
    const std::string message = text::toCp866(opened.message);
    if (message.size() <= ui::MessageLine::capacity()) {
      lines.add(message);
    } else {
      // Longer than a message line holds: in rows of words, the whole of it.
      const auto width = static_cast<std::size_t>(screen.layout.resultsWindow.width() - 1);
      for (const std::string_view row : text::wrapWords(message, width)) lines.add(row);
    }
    return finish(screen, lines);
  }
  // Taken from the opened input, not from choices, because a format with its own levels skips the
  // question.
  session.depthOrPressure = opened.given;
  show(screen, session.depthOrPressure == DepthOrPressure::depth ? "Заданна глубина." : "Заданно давление.", false,
       false);

  std::unique_ptr<TableFile> output;
  // Paired grids go to files named after file II, so no table file is asked for and output stays
  // null.
  if (layout != StationLayout::pairedGrids) {
    output = askOutputFile(screen, inputPath);
    if (!output) return escape(screen, true);
  }

  // Declared after output, so it is destroyed first, while the file it was built on still exists.
  std::optional<FixedWidthLines> lines;
  if (output) lines.emplace(tableShape(mode), *output, opened.notes);
  formats::StationRunSetup setup;
  setup.mode = mode;
  setup.options.lapseRateFormula = seawater::lapseRateFormulaNumbered(settings.lapseRateFormula);
  setup.options.soundSpeedFormula = seawater::soundSpeedFormulaNumbered(settings.soundSpeedFormula);
  // An Argo file's or a cast's table grows with its longest station; the
  // station files keep the setting's limit.
  if (!formats::givesItsOwnLevels(choices.format)) setup.maxLevels = settings.maxLevels;
  // Null for paired grids, which have no table of lines.
  setup.lines = lines ? &*lines : nullptr;
  setup.gridInputName = std::string(second ? second->trimmed() : "");
  ScreenProgress progress(screen);
  // The table is handed over as its unique_ptr, and the level count to report comes back in
  // run.tableLevels.
  formats::StationRunOutcome run = formats::runStationInput(opened, setup, table, session, progress);
  // close() is called whenever there is an output, however the run ended. Its failure replaces
  // only a successful ending, so an earlier read or memory error keeps its own message.
  if (output && !output->close() && run.result.end == RunEnd::finished) run.result.end = RunEnd::writeFailure;
  // The session's header supplies the station number if the read failed.
  return finish(screen, endLines(run.result, session.header, run.tableLevels));
}

}  // namespace ondrava::oceanology
