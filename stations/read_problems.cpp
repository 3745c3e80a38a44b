/*
 * Turns the codes for a failed read or a passed-over profile into short Russian and English
 * phrases, with the limit written into the text where a count or length exceeded it.
 */
#include "stations/read_problems.hpp"

#include "text/line_source.hpp"

namespace ondrava::stations {

ReadProblemReason readProblemReason(ReadProblem problem, int tableLevels) {
  using Of = ReadProblemReason::Of;
  const std::string longest = std::to_string(text::LineSource::kLongestLine);
  switch (problem) {
    case ReadProblem::tooManyLevels:
      return {"горизонтов больше, чем " + std::to_string(tableLevels),
              "more levels than " + std::to_string(tableLevels), Of::station};
    case ReadProblem::lineTooLong:
      return {"длиннее " + longest + " знаков", "longer than " + longest + " characters", Of::lineItself};
    case ReadProblem::negativeLevelCount:
      return {"число горизонтов меньше нуля", "a negative number of levels", Of::station};
    case ReadProblem::cutOff:
      // With no third value given, the reason is said of a line, the default of the struct.
      return {"файл кончается внутри станции", "the file ends inside a station"};
    case ReadProblem::secondFileMissing:
      return {"Второй входной файл не открывается", "The second input file cannot be opened", Of::nothing};
    case ReadProblem::noPosition:
      return {"нет широты или долготы станции", "a station without its latitude or longitude (--lat, --lon)"};
    case ReadProblem::minutesOutOfRange:
      // Positions are degrees.minutes, so 60.75 would mean 75 minutes, a sign that the file holds
      // decimal degrees.
      return {"минуты >= 60: десятичные градусы",
              "a position of 60 minutes or more (decimal degrees, not degrees.minutes?)", Of::station};
    case ReadProblem::quoteLeftOpen:
      return {"кавычка не закрыта", "a quote that is not closed"};
    case ReadProblem::unreadable:
    case ReadProblem::none:
      break;
  }
  // ReadProblem::none gets these words too, so ask for a reason only after a read has failed.
  return {"значение не читается как число", "a value that does not read as a number"};
}

PassedOverReason passedOverReason(Lacking lacking) {
  // Any value other than position falls through to the phrase about levels.
  if (lacking == Lacking::position) return {"нет годных координат", "no usable position"};
  return {"нет годных горизонтов", "no usable level"};
}

}  // namespace ondrava::stations
