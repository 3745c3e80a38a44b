#pragma once

#include <string>

#include "mathematics/harmonic_analysis.hpp"
#include "stations/station.hpp"
#include "stations/station_reader.hpp"

namespace ondrava::batch {

enum class Language { english, russian };

// The language of messages by the POSIX order of precedence: LC_ALL, then
// LC_MESSAGES, then LANG, the first that is set and not empty; Russian for
// "ru" and "ru_RU..." , English for everything else. Arguments may be null.
Language messageLanguage(const char* lcAll, const char* lcMessages, const char* lang);

// The messages of a command-line run, one line each (UTF-8, without the
// line end). A message that ends the command (a failure, a refusal)
// begins with "ondrava: "; that of a usage error is followed by the line
// that points to the help. The lines of the stations and of the files,
// which scripts read, are as they always were.
class BatchMessages {
 public:
  explicit BatchMessages(Language language) : russian_(language == Language::russian) {}

  // A command used wrongly: the message, then where the help tells how.
  std::string usageError(const std::string& message) const;
  // A failure of the message's own, such as a library that is missing.
  std::string failure(const std::string& message) const;

  std::string stationProcessed(int number) const;
  std::string stationNotProcessable(int number) const;
  std::string stationPassedOver(int number, stations::Lacking lacking) const;
  // A station whose number or level count the fixed-width table writes as stars.
  std::string stationLineTooNarrow(const stations::StationHeader& header, bool number, bool levelCount) const;
  // An input that is not a file of its format (an Argo file without PRES,
  // a cast without a salinity column); the problem is in English.
  std::string notOfItsFormat(const std::string& input, const std::string& problem, long line) const;
  std::string fileProcessed(int stations, long long levels) const;
  std::string readFailure(const std::string& input, const stations::ReadResult& read,
                          const stations::StationHeader& lastHeader, int maxLevels, bool maxLevelsGiven) const;
  std::string writeFailure(const std::string& output, int error) const;
  std::string cannotOpen(const std::string& input, int error) const;
  std::string cannotCreate(const std::string& output, int error) const;
  // An output that is an input's file; "-" is standard output or input.
  std::string outputIsInput(const std::string& output, const std::string& input) const;
  std::string gridFileIsInput(const std::string& grid) const;
  std::string outOfMemory() const;
  std::string dataUnreadable(const std::string& input, int recordsRead) const;
  std::string tooManyValues(const std::string& input, int limit, bool pairs) const;
  std::string noValues(const std::string& input, bool pairs) const;
  // Of many files in one run: the line before a file's messages, the
  // summary's line of each file's end (by its exit status) and its total.
  std::string fileHeading(const std::string& input, const std::string& output) const;
  std::string fileEnded(const std::string& input, int status) const;
  std::string filesEnded(int files, int failed) const;
  std::string sameOutputName(const std::string& output, const std::string& first, const std::string& second) const;
  std::string cannotMakeFolder(const std::string& folder, int error) const;
  // Why a time series was not analysed.
  std::string harmonicProblem(const std::string& input, const mathematics::HarmonicAnalysis& analysis) const;
  // A plot of an input without a station (of those selected) that has levels.
  std::string nothingToPlot(const std::string& input, bool selection) const;

 private:
  std::string harmonicProblemText(const std::string& input, const mathematics::HarmonicAnalysis& analysis) const;

  bool russian_;
};

}  // namespace ondrava::batch
