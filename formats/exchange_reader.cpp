/*
 * Reads exchange CTD casts, either one text or each member of a zip, and serves them as stations.
 * All parsing happens on opening: readCast takes a text through its first line, headers, names,
 * units and rows into a Cast, and one bad member fails the whole opening with no reader.
 * ExchangeReader then only walks the finished casts, one for each read(), so what can still go
 * wrong there is a cast without a position, without levels or with more levels than the table
 * takes. Temperatures are brought to one scale while parsing, unless the caller chose the scale.
 */
#include "formats/exchange_reader.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "formats/argo_time.hpp"
#include "formats/cast_reader.hpp"
#include "formats/printable_text.hpp"
#include "formats/zip_members.hpp"
#include "stations/table_lines.hpp"
#include "text/number_parse.hpp"

namespace ondrava::formats {
namespace {

using stations::Lacking;
using stations::ReadOutcome;
using stations::ReadProblem;
using stations::ReadResult;
using stations::StationSession;
using stations::StationTable;
using stations::TemperatureScale;

// This order is shared by the columns, flags and level arrays and by the arguments of storeLevel;
// index 1 must stay the temperature, since the units lookup and the scale conversion use it.
constexpr std::array<std::string_view, 3> kParameters = {"CTDPRS", "CTDTMP", "CTDSAL"};
// A float holds -999 exactly, so comparing a single-precision value with this for equality works.
constexpr double kMissing = -999.0;
// More header lines than any cast has make no header.
constexpr long kMostHeaders = 1000;

// Flags are compared as text, so "4.0" is not a 4 here.
bool badFlag(std::string_view flag) { return flag == "3" || flag == "4" || flag == "9"; }

bool isComment(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] == '#';
}

bool isBlankLine(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

// Changes ASCII letters only, whatever the locale, and leaves other bytes as they are.
std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

// The lines of a file, LF or CR LF.
class Lines {
 public:
  // Keeps a view, so the text must outlive this object and the lines it returns.
  explicit Lines(std::string_view text) : text_(text) {}
  std::optional<std::string_view> next() {
    if (at_ >= text_.size()) return std::nullopt;
    const std::size_t end = std::min(text_.find('\n', at_), text_.size());
    std::string_view line = text_.substr(at_, end - at_);
    // After a last line without a newline this is one past the size, which the test at the top
    // allows for. A newline at the very end does not produce an extra empty line.
    at_ = end + 1;
    ++number_;
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
  }
  // The next line that is not blank or a comment.
  std::optional<std::string_view> nextContent() {
    // Skipped lines still count in number(), so a problem is reported at its true line in the
    // text.
    for (;;) {
      const std::optional<std::string_view> line = next();
      if (!line || (!isBlankLine(*line) && !isComment(*line))) return line;
    }
  }
  long number() const { return number_; }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  long number_ = 0;
};

// The scale a units row names for CTDTMP, if it names one.
std::optional<TemperatureScale> scaleOfUnit(std::string_view unit) {
  // Punctuation and blanks are dropped first, so "ITS-90", "its 90" and "(ITS-90)" all become
  // ITS90.
  std::string letters;
  for (const char c : upper(unit)) {
    if (std::isalnum(static_cast<unsigned char>(c))) letters += c;
  }
  if (letters.find("IPTS68") != std::string::npos || letters.find("ITS68") != std::string::npos) {
    return TemperatureScale::ipts68;
  }
  if (letters.find("ITS90") != std::string::npos) return TemperatureScale::its90;
  return std::nullopt;
}

// DATE (YYYYMMDD) and TIME (HHMM) as ISO 8601 UTC; the date alone
// without a time; empty without a date.
std::string isoTime(std::string_view date, std::string_view time) {
  // Midnight is appended so that the date can be checked by the date-time parser; a date it
  // refuses gives an empty result.
  if (date.size() != 8 || !secondsOfDateTime(std::string(date) + "000000")) return {};
  std::string day =
      std::string(date.substr(0, 4)) + "-" + std::string(date.substr(4, 2)) + "-" + std::string(date.substr(6, 2));
  if (time.empty() || time.size() > 4) return day;
  // A time that lost its leading zeros is padded: "930" becomes "0930" and "5" becomes "0005".
  // When the parser refuses the result, the day alone is returned.
  const std::string hhmm = std::string(4 - time.size(), '0') + std::string(time);
  const std::optional<std::int64_t> seconds = secondsOfDateTime(std::string(date) + hhmm + "00");
  return seconds ? isoTimeAfter(*seconds, 0.0) : day;
}

// rows counts the data rows read and levels holds only those kept; the difference is what the
// source reports as left out.
struct Cast {
  int number = 0;
  std::optional<double> latitude, longitude;  // decimal degrees
  stations::ProfileIdentity identity;
  std::vector<std::array<float, 3>> levels;
  std::size_t rows = 0;
  std::string source;  // what the levels were read from, before the count of those left out
};

// The line is counted within the cast's own text, so in a zip it is a line of the member.
struct CastProblem {
  std::string message;
  long line = 0;
};

// The limit is written as a negated <= so that NaN, which fails every comparison, is refused as
// well.
std::optional<double> coordinate(const std::string& text, double largest) {
  const std::optional<double> degrees = text::parseNumber(text);
  if (!degrees || *degrees == kMissing || !(std::fabs(*degrees) <= largest)) return std::nullopt;
  return degrees;
}

// The header lines NUMBER_HEADERS counts, itself among them.
std::optional<CastProblem> readHeaders(Lines& lines, std::vector<std::pair<std::string, std::string>>& headers) {
  std::vector<std::string> parts;
  std::optional<std::string_view> line = lines.nextContent();
  if (line) splitFields(*line, '=', parts);
  const std::optional<double> count =
      parts.size() == 2 && upper(parts[0]) == "NUMBER_HEADERS" ? text::parseNumber(parts[1]) : std::nullopt;
  // parts stays empty when the text has ended, so that case is refused here too. The truncation
  // test also catches NaN, which passes both range tests.
  if (!count || *count < 1 || *count > kMostHeaders || *count != std::trunc(*count)) {
    return CastProblem{"no NUMBER_HEADERS = n line after the comments", lines.number()};
  }
  // Starts at 1 because the count includes its own line: NUMBER_HEADERS = 10 is followed by nine
  // more. Blank lines and comments between them are not counted.
  for (long i = 1; i < static_cast<long>(*count); ++i) {
    line = lines.nextContent();
    if (line) splitFields(*line, '=', parts);
    if (!line || parts.size() != 2) return CastProblem{"a header line that is not KEY = value", lines.number()};
    headers.emplace_back(upper(parts[0]), parts[1]);
  }
  return std::nullopt;
}

// Keys were stored in upper case, so ask in upper case. The first of several equal keys wins, and
// an absent key looks the same as an empty value.
std::string header(const std::vector<std::pair<std::string, std::string>>& headers, std::string_view key) {
  for (const auto& [name, value] : headers) {
    if (name == key) return value;
  }
  return {};
}

// One exchange CTD file; `ordinal` numbers a cast whose STNNBR is no number.
std::optional<CastProblem> readCast(std::string_view text, int ordinal, std::optional<TemperatureScale> chosen,
                                    Cast& cast) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  Lines lines(text);
  std::vector<std::string> fields;
  // Taken with next(), not nextContent(): the CTD line must be the very first, with no comment or
  // blank line before it.
  const std::optional<std::string_view> first = lines.next();
  if (first) splitFields(*first, ',', fields);
  if (!first || fields.empty() || upper(fields[0]) != "CTD") {
    return CastProblem{"not an exchange CTD file: its first line is not CTD,...", 1};
  }
  std::vector<std::pair<std::string, std::string>> headers;
  if (std::optional<CastProblem> problem = readHeaders(lines, headers)) return problem;
  std::vector<std::string> names, units;
  if (const auto row = lines.nextContent()) splitFields(*row, ',', names);
  // The units are the line directly below the names, even if it is blank; skipping blanks here
  // would take the first data row for the units.
  if (const auto row = lines.next()) splitFields(*row, ',', units);
  std::array<std::size_t, 3> columns{}, flags{};
  for (std::size_t j = 0; j < kParameters.size(); ++j) {
    // names.size() stands for a column not found. That is a problem for a parameter, while its
    // flag column may be absent. When a name occurs twice, the last one is used.
    columns[j] = flags[j] = names.size();
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (upper(names[i]) == kParameters[j]) columns[j] = i;
      if (upper(names[i]) == std::string(kParameters[j]) + "_FLAG_W") flags[j] = i;
    }
    if (columns[j] == names.size()) {
      return CastProblem{"no column " + std::string(kParameters[j]) + " in the row of names", lines.number() - 1};
    }
  }
  const std::string unit = columns[1] < units.size() ? units[columns[1]] : std::string();
  // A units row that names no scale is taken as ITS-90.
  const TemperatureScale given = scaleOfUnit(unit).value_or(TemperatureScale::its90);

  const std::string station = header(headers, "STNNBR");
  const std::optional<double> number = text::parseNumber(station);
  // The limit keeps the number within an int; a station such as "12A" or "7.5" gets the ordinal
  // instead.
  const bool whole = number && *number == std::trunc(*number) && std::fabs(*number) <= 999999999.0;
  cast.number = whole ? static_cast<int>(*number) : ordinal;
  cast.latitude = coordinate(header(headers, "LATITUDE"), 90.0);
  cast.longitude = coordinate(header(headers, "LONGITUDE"), 360.0);
  cast.identity.timeUtc = isoTime(header(headers, "DATE"), header(headers, "TIME"));
  cast.source = "station " + printable(station.empty() ? "unnamed" : station) + " cast " +
                printable(header(headers, "CASTNO").empty() ? "unknown" : header(headers, "CASTNO")) +
                ": columns CTDPRS; CTDTMP [" + printable(unit.empty() ? "no unit" : unit) + "]; CTDSAL";

  for (;;) {
    const std::optional<std::string_view> row = lines.nextContent();
    // Only END_DATA ends a cast well, so a truncated text is refused rather than taken for a
    // shorter cast.
    if (!row) return CastProblem{"cut off before END_DATA", lines.number()};
    if (!splitFields(*row, ',', fields)) return CastProblem{"a quote that is not closed", lines.number()};
    if (fields.size() == 1 && upper(fields[0]) == "END_DATA") return std::nullopt;
    ++cast.rows;
    std::array<float, 3> level{};
    bool left = false;
    for (std::size_t j = 0; j < level.size(); ++j) {
      // A value must be a number even in a row whose flags would drop it, and a row too short to
      // reach a column fails in the same way.
      const std::optional<float> value =
          columns[j] < fields.size() ? text::singlePrecision(text::parseNumber(fields[columns[j]])) : std::nullopt;
      if (!value) return CastProblem{"a value that is not a number", lines.number()};
      // One missing or badly flagged parameter drops the whole row: a pressure and temperature
      // flagged 2 are lost when the salinity beside them is flagged 4.
      left = left || *value == kMissing || (flags[j] < fields.size() && badFlag(fields[flags[j]]));
      level[j] = *value;
    }
    if (left) continue;
    // A chosen scale is the one of every cast, whatever its units row says.
    if (!chosen && given == TemperatureScale::ipts68) level[1] = stations::its90FromIpts68(level[1]);
    cast.levels.push_back(level);
  }
}

class ExchangeReader final : public stations::StationReader {
 public:
  explicit ExchangeReader(std::vector<Cast> casts) : casts_(std::move(casts)) {}

  ReadResult read(StationSession& session, StationTable& table) override {
    if (next_ >= casts_.size()) return {ReadOutcome::endOfFile};
    // next_ moves on before anything can fail, so a cast that is passed over or refused is not
    // offered again.
    const Cast& cast = casts_[next_++];
    session.header.number = cast.number;
    session.header.levelCount = 0;
    session.identity = cast.identity;
    // Number and identity are already in the session at this point, so the caller can tell which
    // cast lacked its position.
    if (!cast.latitude || !cast.longitude) {
      return {ReadOutcome::passedOver, ReadProblem::none, lineNumber(), true, Lacking::position};
    }
    session.header.latitude = static_cast<float>(stations::degreesMinutesOf(*cast.latitude));
    session.header.longitude = static_cast<float>(stations::degreesMinutesOf(*cast.longitude));
    int count = 0;
    for (const std::array<float, 3>& level : cast.levels) {
      if (count == table.maxLevels()) return {ReadOutcome::failure, ReadProblem::tooManyLevels, lineNumber(), true};
      ++count;
      table.storeLevel(count, level[0], level[1], level[2]);
    }
    session.header.levelCount = count;
    session.source = cast.source + "; " +
                     stations::leftOutLevels(cast.rows - cast.levels.size(), cast.rows, "a flag of 3/4/9 or -999");
    return {count == 0 ? ReadOutcome::passedOver : ReadOutcome::station};
  }

  bool atEnd() override { return next_ >= casts_.size(); }
  // Counts casts, not lines of text: after the first read() it is 1.
  long lineNumber() const override { return static_cast<long>(next_); }

 private:
  std::vector<Cast> casts_;
  std::size_t next_ = 0;
};

}  // namespace

ExchangeOpening openExchangeReader(const std::string& bytes, std::optional<TemperatureScale> chosen) {
  ExchangeOpening opening;
  // Without a chosen scale the result is ITS-90 throughout, because readCast has converted the
  // casts whose units name the 1968 scale.
  opening.scale = chosen.value_or(TemperatureScale::its90);
  std::vector<Cast> casts;
  // Parses one text and appends its cast; on failure it fills in the opening's problem and line
  // and returns false. The name is empty for a plain file, which leaves out the member prefix. The
  // ordinal is the cast's place, counted from 1.
  const auto add = [&](std::string_view text, const std::string& name) {
    Cast cast;
    if (std::optional<CastProblem> problem = readCast(text, static_cast<int>(casts.size()) + 1, chosen, cast)) {
      opening.problem = name.empty() ? problem->message : "member " + printable(name) + ": " + problem->message;
      opening.line = problem->line;
      return false;
    }
    if (!name.empty()) cast.source = printable(name) + ": " + cast.source;
    casts.push_back(std::move(cast));
    return true;
  };
  if (isZip(bytes)) {
    ZipMembers zip = readZipMembers(bytes);
    if (!zip.problem.empty()) {
      opening.problem = std::move(zip.problem);
      return opening;
    }
    if (zip.members.empty()) {
      opening.problem = "a zip without files";
      return opening;
    }
    for (ZipMember& member : zip.members) {
      if (!add(member.bytes, member.name)) return opening;
      // The member is parsed by now; swapping gives up its buffer at once, which clear() need not
      // do, so the unpacked texts do not all stay in memory beside the casts.
      std::string().swap(member.bytes);
    }
  } else if (!add(bytes, {})) {
    return opening;
  }
  opening.reader = std::make_unique<ExchangeReader>(std::move(casts));
  return opening;
}

bool looksLikeExchange(std::string_view head) {
  // A zip is accepted by its form alone; whether its members are exchange files shows only on
  // opening.
  if (isZip(head)) return true;
  if (head.starts_with("\xEF\xBB\xBF")) head.remove_prefix(3);
  std::vector<std::string> fields;
  splitFields(head.substr(0, std::min(head.find('\n'), head.size())), ',', fields);
  // Asks for a comma after CTD, which is stricter than readCast, so that a text that merely has
  // CTD as its first line is not claimed.
  return fields.size() >= 2 && upper(fields[0]) == "CTD";
}

}  // namespace ondrava::formats
