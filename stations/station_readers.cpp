/*
 * Reads stations from text files in four layouts, one station a call, into the session's header
 * and lines and the table's levels. makeStationReader picks the reader, and each reader takes its
 * input from one LineSource, so a call goes on where the last one stopped. Failures are built by
 * failure(), which adds the line number. A reader sets the header's level count to 0 before it
 * stores levels and gives it the true count only when no failure can follow, so the levels of a
 * half-read station are not counted.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "stations/station_reader.hpp"
#include "text/free_form.hpp"
#include "text/number_parse.hpp"

namespace ondrava::stations {
namespace {

using text::FreeFormRead;
using text::isBlank;
using text::LineSource;
using text::readFreeForm;

ReadResult failure(ReadProblem problem, const LineSource& lines) {
  // A line over the length limit takes precedence over the problem the caller saw, which is only
  // its consequence.
  return {ReadOutcome::failure, lines.lineTooLong() ? ReadProblem::lineTooLong : problem, lines.lineNumber()};
}

ReadProblem problemOf(FreeFormRead read) {
  // Callers come here only with a read that is not complete, so anything but an unreadable value
  // means that the file ended inside the station.
  return read == FreeFormRead::unreadable ? ReadProblem::unreadable : ReadProblem::cutOff;
}

// A whole number that fits the header's integer fields.
std::optional<int> wholeNumber(double value) {
  // The negated comparison refuses NaN as well. The range has to be tested before the cast, which
  // is undefined for a value beyond int; 12.5 fails on the truncation.
  if (!(std::fabs(value) <= std::numeric_limits<int>::max()) || value != std::trunc(value)) return std::nullopt;
  return static_cast<int>(value);
}

// Columns first..last (1-based) of a line padded to its 80 characters.
std::string_view columns(const StationLine& line, int first, int last) {
  // Columns 16 to 21 become offset 15 and length 6. The result is a view, good only until the line
  // is assigned anew.
  return line.full().substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

std::optional<float> fixedField(const StationLine& line, int first, int last, int decimals) {
  return text::singlePrecision(text::readFixedField(columns(line, first, last), decimals));
}

// Values of a free-form read as the reals they are kept as; false when one
// is beyond single precision.
bool singleValues(std::span<const double> values, std::span<float> singles) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::optional<float> single = text::singlePrecision(values[i]);
    // The values before this one are already in singles, so a caller must not use them after
    // false.
    if (!single) return false;
    singles[i] = *single;
  }
  return true;
}

// Skips n lines; false when the end (or a failure) comes first.
bool skipLines(LineSource& lines, int n) {
  for (int i = 0; i < n; ++i) {
    if (!lines.next()) return false;
  }
  return true;
}

// Degrees and minutes as degrees.minutes; the minutes take the sign of the
// degrees, so -45 and 30 are -45.30. Nothing beyond single precision.
std::optional<float> degreesMinutes(double degrees, double minutes) {
  const double magnitude = std::fabs(degrees) + std::fabs(minutes) / 100.0;
  // signbit, unlike a comparison with zero, also sees a negative zero: -0 and 30 give -0.30, not
  // 0.30.
  return text::singlePrecision(std::signbit(degrees) || std::signbit(minutes) ? -magnitude : magnitude);
}

// Minutes of a position below 60: 60.75 is decimal degrees, not 61°15'.
// The decimal text is not exact in binary, so 60.60 must not pass as
// 59.999... minutes.
bool validMinutes(double minutes) { return std::fabs(minutes) < 60.0 - 1e-6; }

// The minutes of degrees.minutes.
double minutesOf(double degreesMinutes) {
  // The sign is dropped first, so -45.30 gives a fraction of 0.30 and 30 minutes.
  const double magnitude = std::fabs(degreesMinutes);
  return (magnitude - std::trunc(magnitude)) * 100.0;
}

// A reader of the lines of one text file, its stations one after another.
class LineStationReader : public StationReader {
 public:
  explicit LineStationReader(std::istream& input) : lines_(input) {}
  bool atEnd() override { return lines_.onlyBlanksRemain(); }
  long lineNumber() const override { return lines_.lineNumber(); }

 protected:
  LineSource lines_;
};

// Layout 1: the header and every level as free-form reads.
class FreeFormReader final : public LineStationReader {
 public:
  using LineStationReader::LineStationReader;

  ReadResult read(StationSession& session, StationTable& table) override {
    std::array<double, 4> header{};
    const FreeFormRead headerRead = readFreeForm(lines_, header);
    if (headerRead == FreeFormRead::endOfFile) return {ReadOutcome::endOfFile};
    if (headerRead != FreeFormRead::complete) return failure(problemOf(headerRead), lines_);
    const auto number = wholeNumber(header[0]);
    const double count = header[3];
    std::array<float, 2> position{};
    // The count is still a double here. NaN fails the comparison with its own truncation, while a
    // huge whole count passes and is reported below as too many levels.
    if (!number || count != std::trunc(count) || !singleValues(std::span(header).subspan(1, 2), position)) {
      return failure(ReadProblem::unreadable, lines_);
    }
    // The header is filled before the checks that follow, so a failure from here on leaves this
    // station's number and position in it.
    session.header.number = *number;
    session.header.latitude = position[0];
    session.header.longitude = position[1];
    session.header.levelCount = 0;
    if (!validMinutes(minutesOf(header[1])) || !validMinutes(minutesOf(header[2]))) {
      return failure(ReadProblem::minutesOutOfRange, lines_);
    }
    // Any count beyond the table, however large, is the station's fault, not the file's.
    if (count < 0) return failure(ReadProblem::negativeLevelCount, lines_);
    if (count > table.maxLevels()) return failure(ReadProblem::tooManyLevels, lines_);
    // The cast is in range only because both limits were tested just above.
    const int levelCount = static_cast<int>(count);
    for (int k = 1; k <= levelCount; ++k) {
      std::array<double, 3> level{};
      const FreeFormRead levelRead = readFreeForm(lines_, level);
      // The end of the file is a cut-off here, since the header promised more levels. A count of 0
      // skips the loop and gives a station without levels.
      if (levelRead != FreeFormRead::complete) return failure(problemOf(levelRead), lines_);
      std::array<float, 3> single{};
      if (!singleValues(level, single)) return failure(ReadProblem::unreadable, lines_);
      table.storeLevel(k, single[0], single[1], single[2]);
    }
    session.header.levelCount = levelCount;
    return {};
  }
};

// Layout 2: a block of ten header lines, level lines in fixed columns and a
// line blank in columns 1-5 at the end.
class BlockReader final : public LineStationReader {
 public:
  using LineStationReader::LineStationReader;

  ReadResult read(StationSession& session, StationTable& table) override {
    // The first header line only tells a further station from the end of the file; its text is not
    // used. An end met after it lies inside a station and is a failure.
    if (!lines_.next())
      return lines_.failed() ? failure(ReadProblem::unreadable, lines_) : ReadResult{ReadOutcome::endOfFile};
    std::array<double, 2> latitude{}, longitude{};
    for (auto* position : {&latitude, &longitude}) {
      const FreeFormRead read = readFreeForm(lines_, *position);
      if (read != FreeFormRead::complete) return failure(problemOf(read), lines_);
    }
    if (!validMinutes(latitude[1]) || !validMinutes(longitude[1])) {
      return failure(ReadProblem::minutesOutOfRange, lines_);
    }
    const std::optional<float> stationLatitude = degreesMinutes(latitude[0], latitude[1]);
    const std::optional<float> stationLongitude = degreesMinutes(longitude[0], longitude[1]);
    if (!stationLatitude || !stationLongitude) return failure(ReadProblem::unreadable, lines_);
    if (!skipLines(lines_, 7)) return failure(lines_.failed() ? ReadProblem::unreadable : ReadProblem::cutOff, lines_);
    session.header.latitude = *stationLatitude;
    session.header.longitude = *stationLongitude;
    session.header.levelCount = 0;
    int count = 0;
    for (;;) {
      const std::optional<std::string_view> line = lines_.next();
      if (!line) {
        if (lines_.failed()) return failure(ReadProblem::unreadable, lines_);
        break;  // the end of the file ends the last station
      }
      StationLine& current = session.lines.first;
      current.assign(*line);
      // Tested ahead of the table's limit, so a station of exactly maxLevels() levels can still be
      // followed by its closing line. Only columns 1-5 decide, although the first field runs to
      // column 6.
      if (isBlank(columns(current, 1, 5))) {
        current.clear();
        break;
      }
      if (count == table.maxLevels()) return failure(ReadProblem::tooManyLevels, lines_);
      const auto first = fixedField(current, 1, 6, 0);
      const auto temperature = fixedField(current, 7, 13, 2);
      const auto salinity = fixedField(current, 14, 20, 2);
      if (!first || !temperature || !salinity) return failure(ReadProblem::unreadable, lines_);
      table.storeLevel(++count, *first, *temperature, *salinity);
    }
    session.header.levelCount = count;
    return {};
  }
};

// Layout 3: a line of file I and its partner in file II, matched by
// columns 3-16, hold the twelve standard levels of one station.
class PairedGridReader final : public LineStationReader {
 public:
  PairedGridReader(std::istream& input, SecondFileOpener openSecondFile)
      : LineStationReader(input), openSecondFile_(std::move(openSecondFile)) {}

  ReadResult read(StationSession& session, StationTable& table) override {
    session.header.levelCount = 0;
    session.lines.first.clear();
    session.lines.second.clear();
    // Tested before a line is taken, because the copy below writes all twelve depths without a
    // check of its own.
    if (table.maxLevels() < static_cast<int>(kStandardLevels12.size())) {
      return failure(ReadProblem::tooManyLevels, lines_);
    }
    const std::optional<std::string_view> line = lines_.next();
    if (!line) return lines_.failed() ? failure(ReadProblem::unreadable, lines_) : ReadResult{ReadOutcome::endOfFile};
    session.lines.first.assign(*line);
    // File II is opened and searched from its top for each line of file I, so the partners may
    // stand in any order; the first match is taken.
    const std::unique_ptr<std::istream> second = openSecondFile_();
    if (!second) return failure(ReadProblem::secondFileMissing, lines_);
    LineSource partners(*second);
    // The key is a view into lines.first, which must therefore stay unchanged during the search;
    // the candidates go into lines.second.
    const std::string_view key = columns(session.lines.first, 3, 16);
    for (;;) {
      const std::optional<std::string_view> partner = partners.next();
      if (!partner) {
        // The line number reported is that of file I, even though file II is what could not be
        // read.
        if (partners.failed()) return failure(ReadProblem::unreadable, lines_);
        return {ReadOutcome::skipped};
      }
      session.lines.second.assign(*partner);
      if (columns(session.lines.second, 3, 16) == key) break;
    }
    session.header.latitude = 60.0f;
    session.header.levelCount = static_cast<int>(kStandardLevels12.size());
    // Only the depths go into the table here; the other values stay as text in the two session
    // lines.
    std::copy(kStandardLevels12.begin(), kStandardLevels12.end(),
              table.column(LevelColumn::depth, session.header.levelCount).begin());
    return {};
  }

 private:
  SecondFileOpener openSecondFile_;
};

// Layout 4: a printed listing, standard levels only.
class ListingReader final : public LineStationReader {
 public:
  using LineStationReader::LineStationReader;

  ReadResult read(StationSession& session, StationTable& table) override {
    // The end met ahead of a header ends the file.
    if (!skipLines(lines_, 7)) {
      return lines_.failed() ? failure(ReadProblem::unreadable, lines_) : ReadResult{ReadOutcome::endOfFile};
    }
    std::array<double, 7> header{};
    const FreeFormRead headerRead = readFreeForm(lines_, header);
    if (headerRead != FreeFormRead::complete) return failure(problemOf(headerRead), lines_);
    // Only the whole part is the station's number: 12.7 becomes 12, which leaves wholeNumber just
    // the range to check.
    const auto number = wholeNumber(std::trunc(header[0]));
    // The position comes as degrees times 100 plus minutes: 6030 becomes 60.30, that is 60 degrees
    // 30 minutes.
    const std::array<double, 2> degreesMinutes = {header[5] / 100.0, header[6] / 100.0};
    std::array<float, 2> position{};
    if (!number || !singleValues(degreesMinutes, position)) return failure(ReadProblem::unreadable, lines_);
    if (!skipLines(lines_, 7)) return failure(lines_.failed() ? ReadProblem::unreadable : ReadProblem::cutOff, lines_);
    session.header.number = *number;
    session.header.latitude = position[0];
    session.header.longitude = position[1];
    session.header.levelCount = 0;
    if (!validMinutes(minutesOf(header[5] / 100.0)) || !validMinutes(minutesOf(header[6] / 100.0))) {
      return failure(ReadProblem::minutesOutOfRange, lines_);
    }
    int count = 0;
    for (;;) {
      const std::optional<std::string_view> line = lines_.next();
      if (!line) {
        if (lines_.failed()) return failure(ReadProblem::unreadable, lines_);
        break;
      }
      StationLine& current = session.lines.first;
      current.assign(*line);
      // Index 2 is column 3. The first line without a colon there ends the station and is used up,
      // so the next read begins after it.
      if (current[2] != ':') break;
      const auto first = fixedField(current, 10, 15, 0);
      if (!first) return failure(ReadProblem::unreadable, lines_);
      // Lines off the standard levels are passed over before their other fields are parsed, so
      // unreadable text in those fields does not fail the station. The first field has to be
      // readable on every line with a colon.
      if (std::find(kStandardLevels22.begin(), kStandardLevels22.end(), *first) == kStandardLevels22.end()) continue;
      // An asterisk in either field drops the whole level. Both tests have to come before the
      // parsing below, where a field that is no number fails the station.
      if (columns(current, 16, 21).find('*') != std::string_view::npos) continue;
      if (columns(current, 39, 44).find('*') != std::string_view::npos) continue;
      const auto temperature = fixedField(current, 16, 21, 2);
      const auto salinity = fixedField(current, 39, 44, 3);
      if (!temperature || !salinity) return failure(ReadProblem::unreadable, lines_);
      // Tested after the filters, so only levels that are kept count towards the limit.
      if (count == table.maxLevels()) return failure(ReadProblem::tooManyLevels, lines_);
      table.storeLevel(++count, *first, *temperature, *salinity);
    }
    session.header.levelCount = count;
    return {};
  }
};

}  // namespace

std::unique_ptr<StationReader> makeStationReader(StationLayout layout, std::istream& input,
                                                 SecondFileOpener openSecondFile) {
  switch (layout) {
    case StationLayout::freeForm:
      return std::make_unique<FreeFormReader>(input);
    case StationLayout::blocks:
      return std::make_unique<BlockReader>(input);
    case StationLayout::pairedGrids:
      return std::make_unique<PairedGridReader>(input, std::move(openSecondFile));
    case StationLayout::listing:
      return std::make_unique<ListingReader>(input);
  }
  // Reached for a layout that none of these readers takes, so the caller has to test for null.
  return nullptr;
}

}  // namespace ondrava::stations
