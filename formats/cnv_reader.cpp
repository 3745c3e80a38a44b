/*
 * Turns a .cnv cast into a StationReader that yields a single station. openCnvReader first lets
 * the reader consume the header up to *END* into a CnvHeader, then chooses the columns and the
 * position from that header and the options, and passes both back through take(). The line source
 * stays in the reader, so read() carries on at the first data row; readHeader(), take() and read()
 * must run in that order. Problems of the header come back as text in the opening, problems of the
 * rows as a ReadResult with a line number.
 */
#include "formats/cnv_reader.hpp"

#include <array>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "formats/cast_cells.hpp"
#include "stations/table_lines.hpp"
#include "text/line_source.hpp"
#include "text/number_parse.hpp"

namespace ondrava::formats {

using namespace stations;

namespace {

// More columns than any instrument writes; a larger index is no header's.
constexpr double kMostColumns = 1000.0;

// codes and entries grow together and have the same length; a column number skipped by the name
// lines leaves an empty string in both.
struct CnvHeader {
  std::vector<std::string> codes;    // by column: "prDM"
  std::vector<std::string> entries;  // by column: "prDM: Pressure, Digiquartz [db]"
  std::optional<double> latitude;    // decimal degrees
  std::optional<double> longitude;
  std::optional<int> station;
  std::optional<double> badFlag;
};

// Accepts npos for a separator that was not found and then gives an empty view, so callers pass
// the result of find() on unchecked.
std::string_view after(std::string_view line, std::size_t at) {
  return at == std::string_view::npos ? std::string_view() : trimmed(line.substr(at + 1));
}

// The limit is on the magnitude, so a negative number passes and the caller must refuse it where
// it makes no sense. The truncation test also turns away NaN and the limit infinity, so an
// accepted value fits the integer it is cast to.
std::optional<double> wholeNumber(std::string_view text, double largest) {
  const std::optional<double> value = text::parseNumber(trimmed(text));
  if (!value || *value != std::trunc(*value) || std::fabs(*value) > largest) return std::nullopt;
  return value;
}

// "60 15.30 N" (degrees, decimal minutes, hemisphere) as decimal degrees.
std::optional<double> nmeaDegrees(std::string_view text, char positive, char negative, double largest) {
  if (text.empty()) return std::nullopt;
  const char hemisphere = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
  if (hemisphere != positive && hemisphere != negative) return std::nullopt;
  text = trimmed(text.substr(0, text.size() - 1));
  const std::size_t space = text.find_first_of(" \t");
  const auto degrees = wholeNumber(text.substr(0, space), largest);
  const auto minutes = text::parseNumber(after(text, space));
  if (!degrees || !minutes || *minutes < 0.0 || *minutes >= 60.0) return std::nullopt;
  // "60 15.30 N" gives 60 + 15.30 / 60 = 60.255, and the same with S gives -60.255. The hemisphere
  // alone decides the sign; a minus before the degrees is dropped.
  const double value = std::fabs(*degrees) + *minutes / 60.0;
  // The limit is tested again because the minutes can pass it: "90 30.0 N" has acceptable degrees
  // but makes 90.5.
  if (value > largest) return std::nullopt;
  return hemisphere == negative ? -value : value;
}

// Keys are matched on a lowered copy, but values are cut from the line itself, so column codes
// keep the case that the preferred codes of findColumn are compared in. A line of no known kind is
// ignored.
void readHeaderLine(std::string_view line, CnvHeader& header) {
  const std::string lower = lowered(line);
  const std::size_t equals = line.find('=');
  if (lower.starts_with("* nmea latitude")) {
    header.latitude = nmeaDegrees(after(line, equals), 'N', 'S', 90.0);
  } else if (lower.starts_with("* nmea longitude")) {
    header.longitude = nmeaDegrees(after(line, equals), 'E', 'W', 360.0);
  } else if (lower.starts_with("**")) {
    // A user line such as "** Station: 12".
    const std::size_t separator = line.find_first_of(":=");
    if (separator != std::string_view::npos && trimmed(lower.substr(2, separator - 2)) == "station") {
      if (const auto number = wholeNumber(after(line, separator), 999999999.0)) {
        header.station = static_cast<int>(*number);
      }
    }
  } else if (lower.starts_with("# name ")) {
    // In "# name 3 = sal00: Salinity" the text from character 7 to the equals sign is "3 ", so the
    // column is 3. Without an equals sign the length is 0, as npos - 7 would take in the rest of
    // the line.
    const auto index = wholeNumber(line.substr(7, equals == std::string_view::npos ? 0 : equals - 7), kMostColumns);
    // wholeNumber lets a negative index through, and the cast to size_t would turn it into an
    // enormous column.
    if (!index || *index < 0) return;
    const auto column = static_cast<std::size_t>(*index);
    if (header.codes.size() <= column) {
      header.codes.resize(column + 1);
      header.entries.resize(column + 1);
    }
    header.entries[column] = after(line, equals);
    // "prDM: Pressure [db]" gives the code "prDM"; without a colon the whole entry is the code.
    header.codes[column] = trimmed(header.entries[column].substr(0, header.entries[column].find(':')));
  } else if (lower.starts_with("# bad_flag")) {
    header.badFlag = text::parseNumber(after(line, equals));
  }
}

// The column named with --columns (any case), else the first of the codes
// in their order of preference.
std::size_t findColumn(const std::vector<std::string>& codes, const std::string& named,
                       std::initializer_list<std::string_view> preferred) {
  // A named column the file lacks gives kAbsent without a try at the preferred codes.
  if (!named.empty()) {
    for (std::size_t i = 0; i < codes.size(); ++i) {
      if (lowered(codes[i]) == lowered(trimmed(named))) return i;
    }
    return kAbsent;
  }
  // The outer loop runs over the codes, so preference beats position in the file: with t068C in
  // column 1 and t090C in column 4, the search for temperature gives 4.
  for (const std::string_view code : preferred) {
    for (std::size_t i = 0; i < codes.size(); ++i) {
      if (codes[i] == code) return i;
    }
  }
  return kAbsent;
}

// The order of values is the order in which storeLevel takes a level's numbers.
struct CnvColumns {
  std::array<std::size_t, 3> values{kAbsent, kAbsent, kAbsent};  // pressure or depth, temperature, salinity
  std::size_t flag = kAbsent;
};

class CnvReader final : public StationReader {
 public:
  CnvReader(std::istream& input, const CastOptions& options) : lines_(input), missing_(options.missing) {}

  // The header up to its "*END*" line, whose line a problem of the header
  // is said at; false, with the problem, without one.
  bool readHeader(CnvHeader& header, CastOpening& opening) {
    while (const std::optional<std::string_view> line = lines_.next()) {
      opening.line = lines_.lineNumber();
      if (trimmed(*line).starts_with("*END*")) {
        // The bad flag is complete only when the header ends, and it must be set before the first
        // row is tested.
        if (header.badFlag) missing_.setBadFlag(static_cast<float>(*header.badFlag));
        return true;
      }
      readHeaderLine(*line, header);
    }
    opening.problem = lines_.failed() ? "a line that cannot be read" : "no *END* line ending the header";
    return false;
  }

  // Must follow a successful readHeader() and precede read(), which finds its cells by these
  // column numbers.
  void take(const CnvColumns& columns, StationHeader header, std::string source) {
    columns_ = columns;
    header_ = header;
    source_ = std::move(source);
  }

  ReadResult read(StationSession& session, StationTable& table) override {
    // The mark is set before any row is read, so a read that fails also ends the file and is not
    // tried again.
    if (done_) return {ReadOutcome::endOfFile};
    done_ = true;
    session.source = source_;
    session.header = header_;
    int count = 0;
    std::size_t rows = 0;
    while (const std::optional<std::string_view> line = lines_.next()) {
      if (text::isBlank(*line)) continue;
      rowLine_ = lines_.lineNumber();
      splitWords(*line);
      // Rows left out later are counted here too, so rows - count is the number of them that the
      // source reports.
      ++rows;
      std::array<std::optional<double>, 3> values;
      bool left = false;
      // Missing cells are looked for before unreadable ones, so a marker in one of the three
      // columns drops the row even when the marker is not a number.
      for (std::size_t j = 0; j < values.size(); ++j) {
        const std::string_view cell = word(columns_.values[j]);
        values[j] = text::parseNumber(cell);
        left = left || missing_.isMissing(cell, values[j]);
      }
      if (left) continue;
      if (columns_.flag != kAbsent) {
        // Zero keeps the row and another number drops it, before the values are converted; an
        // unreadable value in a flagged row therefore does not fail the read, but an unreadable
        // flag does.
        const auto flag = text::parseNumber(word(columns_.flag));
        if (!flag) return failure(ReadProblem::unreadable, rowLine_);
        if (*flag != 0.0) continue;
      }
      std::array<float, 3> level{};
      for (std::size_t j = 0; j < level.size(); ++j) {
        const std::optional<float> value = text::singlePrecision(values[j]);
        if (!value) return failure(ReadProblem::unreadable, rowLine_);
        level[j] = *value;
      }
      // Tested before storing: with room for 100 levels the 100th is stored and the next row to be
      // kept fails. Levels are numbered from 1.
      if (count == table.maxLevels()) return failure(ReadProblem::tooManyLevels, rowLine_);
      ++count;
      table.storeLevel(count, level[0], level[1], level[2]);
    }
    if (lines_.failed()) return failure(ReadProblem::unreadable, lines_.lineNumber());
    session.header.levelCount = count;
    session.source +=
        "; " + leftOutLevels(rows - static_cast<std::size_t>(count), rows, "a missing value or a bad flag");
    return {count == 0 ? ReadOutcome::passedOver : ReadOutcome::station};
  }

  bool atEnd() override { return done_; }
  long lineNumber() const override { return rowLine_; }

 private:
  static ReadResult failure(ReadProblem problem, long line) { return {ReadOutcome::failure, problem, line}; }

  // The words are views into the line, so they are rebuilt for each row. Counting "\r" as a
  // separator keeps a CR LF ending out of the last word.
  void splitWords(std::string_view line) {
    words_.clear();
    std::size_t at = 0;
    while ((at = line.find_first_not_of(" \t\r", at)) != std::string_view::npos) {
      const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
      words_.push_back(line.substr(at, end - at));
      at = end;
    }
  }

  // A column the row lacks reads as no number, and so fails the read.
  std::string_view word(std::size_t i) const { return i < words_.size() ? words_[i] : std::string_view("?"); }

  text::LineSource lines_;
  MissingCells missing_;
  CnvColumns columns_;
  StationHeader header_;
  std::string source_;
  std::vector<std::string_view> words_;
  bool done_ = false;
  long rowLine_ = 0;
};

}  // namespace

CastOpening openCnvReader(std::istream& input, const CastOptions& options, const std::string& fileName) {
  CastOpening opening;
  auto reader = std::make_unique<CnvReader>(input, options);
  CnvHeader header;
  if (!reader->readHeader(header, opening)) return opening;
  const CastColumns& named = options.columns;
  const std::size_t pressure = findColumn(header.codes, named.pressure, {"prDM", "prdM", "prSM", "pr"});
  const std::size_t depth = findColumn(header.codes, named.depth, {"depSM"});
  // Naming only a depth column asks for depth, even when the file has pressure as well.
  const bool explicitDepth = !named.depth.empty() && named.pressure.empty();
  CnvColumns columns;
  // Without a wish for depth, it is still used when no pressure column was found and a depth
  // column was. With neither, the other branch reports the problem, which is why its message lists
  // depSM too.
  if (options.given == DepthOrPressure::depth || explicitDepth || (pressure == kAbsent && depth != kAbsent)) {
    opening.given = DepthOrPressure::depth;
    columns.values[0] = depth;
    if (depth == kAbsent) opening.problem = missingColumn("depth", named.depth, 'z', "depSM");
  } else {
    columns.values[0] = pressure;
    if (pressure == kAbsent) {
      opening.problem = missingColumn("pressure", named.pressure, 'p', "prDM, prdM, prSM, pr, or depSM");
    }
  }
  columns.values[1] = findColumn(header.codes, named.temperature, {"t090C", "t068C", "t090", "t068"});
  // The first problem found is kept, so a file lacking both pressure and temperature is reported
  // for pressure.
  if (columns.values[1] == kAbsent && opening.problem.empty()) {
    opening.problem = missingColumn("temperature", named.temperature, 't', "t090C, t068C");
  }
  columns.values[2] = findColumn(header.codes, named.salinity, {"sal00"});
  if (columns.values[2] == kAbsent && opening.problem.empty()) {
    opening.problem = missingColumn("salinity", named.salinity, 's', "sal00");
  }
  if (!opening.problem.empty()) return opening;
  if (auto refusal = positionRefusal(header.latitude.has_value(), header.longitude.has_value(), options)) {
    opening.problem = std::move(*refusal);
    return opening;
  }
  columns.flag = findColumn(header.codes, "", {"flag"});
  // The description names the scale where the code does not (t190C: ... [ITS-90, deg C]).
  opening.namedScale = scaleNamed(header.entries[columns.values[1]]);
  StationHeader station;
  station.number = header.station.value_or(1);
  // A position in the header wins over the one in the options.
  station.latitude = static_cast<float>(degreesMinutesOf(header.latitude.value_or(options.latitude.value_or(0.0))));
  station.longitude = static_cast<float>(degreesMinutesOf(header.longitude.value_or(options.longitude.value_or(0.0))));
  const auto& codes = header.codes;
  const auto& [first, temperature, salinity] = columns.values;
  reader->take(columns, station,
               "file " + fileName + "; columns " + codes[first] + "; " + codes[temperature] + "; " + codes[salinity]);
  opening.reader = std::move(reader);
  return opening;
}

bool looksLikeCnv(std::string_view head) {
  while (!head.empty()) {
    const std::size_t end = std::min(head.find('\n'), head.size());
    std::string line = lowered(trimmed(head.substr(0, end)));
    // The newline goes with its line, so each pass shortens head and the loop ends; a last line
    // cut off by the end of head is tested too.
    head.remove_prefix(std::min(end + 1, head.size()));
    if (line.starts_with("# name ") && trimmed(std::string_view(line).substr(7)).starts_with("0 =")) return true;
  }
  return false;
}

}  // namespace ondrava::formats
