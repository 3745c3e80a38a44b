/*
 * Words the reports of a command-line run in Russian or English and returns them as strings
 * without a final line end; the caller writes them to its stream. The language is fixed when a
 * BatchMessages is made, and the methods then choose between whole sentences or between pieces of
 * one, as the two grammars allow. Texts that end a command get their "ondrava: " prefix from
 * ending(), called directly or through usageError(), while the lines on stations, files and totals
 * go without it. System errors come in as errno values and are worded by std::strerror.
 */
#include "batch/batch_messages.hpp"

#include <cstring>
#include <string_view>

#include "mathematics/harmonic_lines.hpp"
#include "stations/read_problems.hpp"
#include "text/cp866.hpp"

namespace ondrava::batch {
namespace {

// The code must stand alone or be followed by a territory or an encoding: "ru", "ru_RU.UTF-8" and
// "ru.UTF-8" match, while a longer word such as "run" does not. The comparison is case-sensitive.
bool isRussian(std::string_view name) { return name == "ru" || name.starts_with("ru_") || name.starts_with("ru."); }

// The name of a standard stream stays bare, so that "-" in a message reads differently from a file
// name in quotes.
std::string quoted(const std::string& path) { return path == "-" ? "-" : "'" + path + "'"; }

// The form of every message that ends a command.
std::string ending(const std::string& message) { return "ondrava: " + message; }

}  // namespace

// The first variable that is set decides even when it is not Russian: with lcAll "C" and lang
// "ru_RU.UTF-8" the loop returns at lcAll, and the answer is English.
Language messageLanguage(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* name : {lcAll, lcMessages, lang}) {
    // The null test has to come first: both the look at the first character and the string_view
    // made for isRussian() need a real string.
    if (name != nullptr && *name != '\0') return isRussian(name) ? Language::russian : Language::english;
  }
  return Language::english;
}

// Adds both the prefix and the help line, so the methods here that go through it pass a bare
// sentence; calling ending() on it as well would double the prefix.
std::string BatchMessages::usageError(const std::string& message) const {
  return ending(message) + (russian_ ? "\nПодробнее: ondrava --help." : "\nTry 'ondrava --help'.");
}

std::string BatchMessages::failure(const std::string& message) const { return ending(message); }

std::string BatchMessages::stationProcessed(int number) const {
  return (russian_ ? "Станция " : "Station ") + std::to_string(number) + (russian_ ? " обработана." : " processed.");
}

std::string BatchMessages::stationNotProcessable(int number) const {
  return russian_ ? "Станция " + std::to_string(number) + " не обработана: глубины не возрастают от поверхности."
                  : "Station " + std::to_string(number) +
                        " not processed: its levels do not go down from the surface one after the other.";
}

// Both wordings come from one lookup by what the station lacks; only the station number and the
// closing period are added here.
std::string BatchMessages::stationPassedOver(int number, stations::Lacking lacking) const {
  const stations::PassedOverReason reason = stations::passedOverReason(lacking);
  return russian_ ? "Станция " + std::to_string(number) + " пропущена: " + std::string(reason.russian) + "."
                  : "Station " + std::to_string(number) + " skipped: " + std::string(reason.english) + ".";
}

// At least one of the flags must be true: the last case of the choice is taken for the level count
// without a test. With only the number flagged, station 123456 gives "Warning: station 123456: its
// number does not fit the station line...". The level count is spelled out in the message because
// the table shows only stars in its place.
std::string BatchMessages::stationLineTooNarrow(const stations::StationHeader& header, bool number,
                                                bool levelCount) const {
  const std::string levels = std::to_string(header.levelCount);
  // Decides the plural: the verb in both languages, and "them" or "it" at the end of the English
  // sentence.
  const bool both = number && levelCount;
  if (russian_) {
    const std::string what = both ? "номер и число горизонтов " + levels + " не помещаются"
                             : number ? "номер не помещается"
                                      : "число горизонтов " + levels + " не помещается";
    return "Предупреждение: станция " + std::to_string(header.number) + ": " + what +
           " в строку станции таблицы (записано звездочками); --csv записывает целиком.";
  }
  const std::string what = both     ? "its number and its level count " + levels + " do not fit"
                           : number ? "its number does not fit"
                                    : "its level count " + levels + " does not fit";
  return "Warning: station " + std::to_string(header.number) + ": " + what +
         " the station line of the fixed-width table (written as stars); --csv writes " + (both ? "them" : "it") +
         " whole.";
}

std::string BatchMessages::notOfItsFormat(const std::string& input, const std::string& problem, long line) const {
  // Zero or a negative line means that no line is known, and the place is left out altogether.
  const std::string at = line > 0 ? (russian_ ? ", строка " : " at line ") + std::to_string(line) : std::string();
  return ending((russian_ ? "Ошибка чтения " : "Read failure in ") + quoted(input) + at + ": " + problem + ".");
}

std::string BatchMessages::fileProcessed(int stations, long long levels) const {
  // The Russian form puts each count after a colon, so the nouns need not agree with the number.
  if (russian_) {
    return "Файл обработан, станций: " + std::to_string(stations) + ", горизонтов: " + std::to_string(levels) + ".";
  }
  // Only exactly 1 takes the singular; 0 is plural. One station with 250 levels gives "File
  // processed: 1 station, 250 levels."
  return "File processed: " + std::to_string(stations) + (stations == 1 ? " station, " : " stations, ") +
         std::to_string(levels) + (levels == 1 ? " level." : " levels.");
}

std::string BatchMessages::readFailure(const std::string& input, const stations::ReadResult& read,
                                       const stations::StationHeader& lastHeader, int maxLevels,
                                       bool maxLevelsGiven) const {
  const stations::ReadProblemReason reason = stations::readProblemReason(read.problem, maxLevels);
  // A reason of this kind is a complete message by itself: the input, the place and the station
  // are left out, and only the prefix and the period are added.
  if (reason.of == stations::ReadProblemReason::Of::nothing) {
    return ending((russian_ ? reason.russian : reason.english) + ".");
  }
  std::string what = russian_ ? reason.russian : reason.english;
  // The option is named only when the limit was given on the command line; otherwise the reader
  // would be pointed to an option never used.
  if (!russian_ && maxLevelsGiven && read.problem == stations::ReadProblem::tooManyLevels) what += " (--max-levels)";
  // The header is the default one until a station's header is read: the
  // first header failed, and there is no station to name.
  const std::string station = lastHeader == stations::StationHeader{}
                                  ? ""
                                  : (russian_ ? " (станция " : " (station ") + std::to_string(lastHeader.number) + ")";
  // read.line holds a profile number when read.profile is set and a line number otherwise, so the
  // word before it has to follow the flag.
  const std::string place =
      russian_ ? (read.profile ? ", профиль " : ", строка ") : (read.profile ? " in profile " : " at line ");
  return ending((russian_ ? "Ошибка чтения " : "Read failure in ") + quoted(input) + place + std::to_string(read.line) +
                station + ": " + what + ".");
}

std::string BatchMessages::fileHeading(const std::string& input, const std::string& output) const {
  return (russian_ ? "Файл " : "File ") + quoted(input) + " -> " + quoted(output);
}

// The status is an index into the two tables, whose order must stay that of ExitStatus: processed
// 0, read failure 1, usage error 2, write failure 3. A new status needs an entry in both tables
// and a wider range test.
std::string BatchMessages::fileEnded(const std::string& input, int status) const {
  static constexpr const char* kEnglish[] = {"processed", "read failure", "usage error", "write failure"};
  static constexpr const char* kRussian[] = {"обработан", "ошибка чтения", "ошибка в команде", "ошибка записи"};
  // A status outside 0 to 3 is worded as a read failure, but its own number is still printed: 7
  // gives "read failure (7)". The range is tested before the cast, since a negative value would
  // turn into a huge index.
  const std::size_t end = status >= 0 && status <= 3 ? static_cast<std::size_t>(status) : 1;
  return "  " + quoted(input) + ": " + (russian_ ? kRussian[end] : kEnglish[end]) + " (" + std::to_string(status) + ")";
}

// The processed files are counted as the difference, so failed must include every file that did
// not succeed and never exceed files: 5 files with 2 failed print 3 processed.
std::string BatchMessages::filesEnded(int files, int failed) const {
  if (russian_) {
    return "Файлов: " + std::to_string(files) + ", обработано: " + std::to_string(files - failed) +
           ", с ошибкой: " + std::to_string(failed) + ".";
  }
  return "Files: " + std::to_string(files) + ", processed: " + std::to_string(files - failed) +
         ", failed: " + std::to_string(failed) + ".";
}

// A usage error, not a write failure: the clash follows from the names given on the command line,
// so the help line is added.
std::string BatchMessages::sameOutputName(const std::string& output, const std::string& first,
                                          const std::string& second) const {
  if (russian_) {
    return usageError("Файлы " + quoted(first) + " и " + quoted(second) + " дали бы одну таблицу " + quoted(output) +
                      ".");
  }
  return usageError("The inputs " + quoted(first) + " and " + quoted(second) + " would both write " + quoted(output) +
                    ".");
}

// The error is a parameter, as in the other methods with a system error, because building the
// string could change errno before strerror() reads it.
std::string BatchMessages::cannotMakeFolder(const std::string& folder, int error) const {
  return ending((russian_ ? "Не создаётся папка " : "Cannot make the folder ") + quoted(folder) + ": " +
                std::strerror(error) + ".");
}

std::string BatchMessages::writeFailure(const std::string& output, int error) const {
  return ending((russian_ ? "Ошибка записи " : "Write failure in ") + quoted(output) + ": " + std::strerror(error) +
                ".");
}

std::string BatchMessages::cannotOpen(const std::string& input, int error) const {
  return ending((russian_ ? "Не открывается " : "Cannot open ") + quoted(input) + ": " + std::strerror(error) + ".");
}

std::string BatchMessages::cannotCreate(const std::string& output, int error) const {
  return ending((russian_ ? "Не создается " : "Cannot create ") + quoted(output) + ": " + std::strerror(error) + ".");
}

// Three wordings, by which side is a standard stream. Standard input is tested first, so "-" for
// both gives "Standard output is the file on standard input". With two files the input's name is
// left out, since the output already named is that same file.
std::string BatchMessages::outputIsInput(const std::string& output, const std::string& input) const {
  const bool toStandardOutput = output == "-";
  const bool fromStandardInput = input == "-";
  if (russian_) {
    const std::string what = toStandardOutput ? "Стандартный вывод" : "Выходной файл " + quoted(output);
    return usageError(what + " совпадает " +
                      (fromStandardInput  ? std::string("со стандартным вводом.")
                       : toStandardOutput ? "с входным файлом " + quoted(input) + "."
                                          : std::string("с входным.")));
  }
  const std::string what = toStandardOutput ? "Standard output" : "The output " + quoted(output);
  return usageError(what +
                    (fromStandardInput  ? std::string(" is the file on standard input")
                     : toStandardOutput ? " is the input " + quoted(input)
                                        : std::string(" is an input file")) +
                    "; it would be destroyed.");
}

// Worded apart from outputIsInput() because the grid file is appended to: the run would go on
// reading what it had just written.
std::string BatchMessages::gridFileIsInput(const std::string& grid) const {
  return usageError(russian_ ? "Файл сетки " + quoted(grid) + " совпадает с входным."
                             : "The grid file " + quoted(grid) +
                                   " is an input file; the run would append to it as it reads it.");
}

std::string BatchMessages::outOfMemory() const {
  return ending(russian_ ? "Не хватает оперативной памяти." : "Not enough memory for the station table.");
}

// recordsRead counts the records taken before the bad value, which tells where to look: after 41
// records, the fault is in the 42nd.
std::string BatchMessages::dataUnreadable(const std::string& input, int recordsRead) const {
  return ending(russian_ ? "Ошибка чтения " + quoted(input) + " после " + std::to_string(recordsRead) +
                               " записей: значение не читается как число."
                         : "Read failure in " + quoted(input) + " after " + std::to_string(recordsRead) +
                               " records: a value that does not read as a number.");
}

// The limit counts records, so with pairs set it is a number of pairs and not of single numbers.
std::string BatchMessages::tooManyValues(const std::string& input, int limit, bool pairs) const {
  const std::string count = std::to_string(limit);
  if (russian_) {
    return ending("В " + quoted(input) + " больше " + count + (pairs ? " пар" : " значений") + "; расчет не выполнен.");
  }
  return ending(quoted(input) + " holds more than " + count + (pairs ? " pairs" : " values") +
                "; nothing was computed.");
}

std::string BatchMessages::noValues(const std::string& input, bool pairs) const {
  if (russian_) return ending("В " + quoted(input) + (pairs ? " нет пар" : " нет значений") + "; расчет не выполнен.");
  return ending(quoted(input) + (pairs ? " holds no pairs" : " holds no values") + "; nothing was computed.");
}

// The text is made in a method with many returns; wrapping it here puts the prefix on every one of
// them.
std::string BatchMessages::harmonicProblem(const std::string& input,
                                           const mathematics::HarmonicAnalysis& analysis) const {
  return ending(harmonicProblemText(input, analysis));
}

// The Russian text is taken from the lines of the mathematics report, while the English one is
// written out here case by case. A new HarmonicProblem therefore needs its English sentence in the
// switch below.
std::string BatchMessages::harmonicProblemText(const std::string& input,
                                               const mathematics::HarmonicAnalysis& analysis) const {
  using mathematics::HarmonicProblem;
  if (russian_) {
    std::string text = quoted(input) + ":";
    // The report lines are in the encoding of the screen, so each is converted to UTF-8, and they
    // are joined by spaces to keep the message on one line.
    for (const std::string& line : mathematics::harmonicProblemLines(analysis)) text += " " + text::screenToUtf8(line);
    return text;
  }
  const std::string value = "value " + std::to_string(analysis.valueNumber);
  // There is no default case, so that a compiler can warn when an enumerator is not handled.
  switch (analysis.problem) {
    case HarmonicProblem::none:
      break;
    case HarmonicProblem::tooFewValues:
      return quoted(input) + " holds " + std::to_string(analysis.count) + " values; the analysis needs at least " +
             std::to_string(analysis.valuesNeeded) + " (two for each unknown).";
    case HarmonicProblem::equalTimes:
      return "Read failure in " + quoted(input) + ": " + value + " has the time of the one before it.";
    case HarmonicProblem::timeGoesBack:
      return "Read failure in " + quoted(input) + ": " + value +
             " is earlier than the one before it; the times must increase.";
    case HarmonicProblem::nothingResolved:
      return quoted(input) + " resolves no constituent: the record is too short or too sparse.";
    // aboveNyquist is dereferenced without a test: the analysis must set it whenever it reports
    // this problem.
    case HarmonicProblem::aboveNyquist:
      return quoted(input) + " cannot show " + std::string(analysis.aboveNyquist->name) +
             ": its speed is above the Nyquist speed of the sampling.";
    case HarmonicProblem::illConditioned:
      // The cast drops the decimals that std::to_string would print for a floating-point limit.
      return quoted(input) +
             " is too short to tell the chosen constituents apart (the condition of the fit is beyond " +
             std::to_string(static_cast<int>(mathematics::kMostCondition)) + ").";
  }
  // Reached for an analysis without a problem; callers ask for a text only after testing for one.
  return {};
}

// selection tells whether --stations narrowed the input, so that the message can point to the
// option as the possible cause.
std::string BatchMessages::nothingToPlot(const std::string& input, bool selection) const {
  if (russian_) {
    return ending("В " + quoted(input) +
                  (selection ? " нет выбранных --stations станций с горизонтами" : " нет станций с горизонтами") +
                  "; рисовать нечего.");
  }
  return ending(
      quoted(input) +
      (selection ? " holds no station with levels among those --stations selects" : " holds no station with levels") +
      "; there is nothing to plot.");
}

}  // namespace ondrava::batch
