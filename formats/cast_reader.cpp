#include "formats/cast_reader.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "formats/cast_cells.hpp"
#include "stations/table_lines.hpp"
#include "text/line_source.hpp"
#include "text/number_parse.hpp"

namespace ondrava::formats {

using namespace stations;

namespace {

enum class Role { none, pressure, depth, temperature, salinity, station, latitude, longitude };

struct RoleName {
  std::string_view name;
  Role role;
};

// The first word of a column's name, after the words that only qualify it.
constexpr std::array<RoleName, 29> kRoleNames = {{
    {"pressure", Role::pressure}, {"pres", Role::pressure},    {"press", Role::pressure},
    {"prs", Role::pressure},      {"prdm", Role::pressure},    {"depth", Role::depth},
    {"dep", Role::depth},         {"depsm", Role::depth},      {"temperature", Role::temperature},
    {"temp", Role::temperature},  {"tem", Role::temperature},  {"t090c", Role::temperature},
    {"t068c", Role::temperature}, {"t090", Role::temperature}, {"t068", Role::temperature},
    {"salinity", Role::salinity}, {"sal", Role::salinity},     {"psal", Role::salinity},
    {"sal00", Role::salinity},    {"salt", Role::salinity},    {"station", Role::station},
    {"stn", Role::station},       {"cast", Role::station},     {"profile", Role::station},
    {"latitude", Role::latitude}, {"lat", Role::latitude},     {"longitude", Role::longitude},
    {"lon", Role::longitude},     {"long", Role::longitude},
}};
constexpr std::array<std::string_view, 8> kQualifiers = {"sea",    "water",     "in",  "situ",
                                                         "insitu", "practical", "ctd", "measured"};

Role roleOf(std::string_view name) {
  const std::string lower = lowered(name);
  std::size_t at = 0;
  while (at < lower.size()) {
    while (at < lower.size() && !std::isalnum(static_cast<unsigned char>(lower[at]))) ++at;
    std::size_t end = at;
    while (end < lower.size() && std::isalnum(static_cast<unsigned char>(lower[end]))) ++end;
    const std::string_view word = std::string_view(lower).substr(at, end - at);
    if (word.empty()) break;
    if (std::find(kQualifiers.begin(), kQualifiers.end(), word) == kQualifiers.end()) {
      for (const RoleName& known : kRoleNames) {
        if (known.name == word) return known.role;
      }
      return Role::none;
    }
    at = end;
  }
  return Role::none;
}

bool isComment(std::string_view line) {
  const std::string_view text = trimmed(line);
  return text.starts_with('#') || text.starts_with("//") || text.starts_with('*');
}

char delimiterOf(std::string_view header) {
  for (const char candidate : {'\t', ',', ';'}) {
    if (header.find(candidate) != std::string_view::npos) return candidate;
  }
  return '\0';
}

std::string_view withoutByteOrderMark(std::string_view line) {
  return line.starts_with("\xEF\xBB\xBF") ? line.substr(3) : line;
}

constexpr std::size_t kAbsent = std::numeric_limits<std::size_t>::max();

struct ColumnIndex {
  std::size_t first = kAbsent;  // pressure or depth
  std::size_t temperature = kAbsent;
  std::size_t salinity = kAbsent;
  std::size_t station = kAbsent;
  std::size_t latitude = kAbsent;
  std::size_t longitude = kAbsent;
};

class CastReader final : public StationReader {
 public:
  CastReader(std::istream& input, const CastOptions& options)
      : lines_(input), latitude_(options.latitude), longitude_(options.longitude), missing_(options.missing) {}

  // Reads the header row into the names; false, with the problem, when
  // there is none.
  bool readHeader(std::vector<std::string>& names, CastOpening& opening) {
    for (;;) {
      const std::optional<std::string_view> line = lines_.next();
      opening.line = lines_.lineNumber();
      if (!line) {
        opening.problem = lines_.failed() ? "a line that cannot be read" : "no header row naming the columns";
        return false;
      }
      if (text::isBlank(*line) || isComment(*line)) continue;
      const std::string_view header = withoutByteOrderMark(*line);
      delimiter_ = delimiterOf(header);
      if (!splitFields(header, delimiter_, names)) {
        opening.problem = "a quote left open in the header row";
        return false;
      }
      headerCells_ = names.size();
      lastColumnNamed_ = !names.back().empty();
      return true;
    }
  }

  void take(const ColumnIndex& columns, std::string source) {
    columns_ = columns;
    source_ = std::move(source);
  }

  ReadResult read(StationSession& session, StationTable& table) override {
    session.source = source_;
    session.header.levelCount = 0;
    bool started = false;
    std::string key;
    int count = 0;
    std::size_t rows = 0;
    for (;;) {
      if (!pending_ && !nextRow()) {
        if (lines_.failed()) return failure(ReadProblem::unreadable, lines_.lineNumber());
        if (rowProblem_ != ReadProblem::none) return failure(rowProblem_, rowLine_);
        break;
      }
      const std::string& rowKey = field(columns_.station);
      if (started && rowKey != key) break;  // the row is the next station's
      pending_ = false;
      if (!started) {
        started = true;
        key = rowKey;
        if (const ReadResult begun = beginStation(session, key); begun.outcome == ReadOutcome::failure) return begun;
      }
      ++rows;
      const std::array<std::size_t, 3> values = {columns_.first, columns_.temperature, columns_.salinity};
      if (std::any_of(values.begin(), values.end(), [this](std::size_t i) { return isMissing(field(i)); })) continue;
      if (count == table.maxLevels()) return failure(ReadProblem::tooManyLevels, rowLine_);
      ++count;
      std::array<float, 3> level{};
      for (std::size_t j = 0; j < level.size(); ++j) {
        const std::optional<float> value = text::singlePrecision(number(field(values[j])));
        if (!value) return failure(ReadProblem::unreadable, rowLine_);
        level[j] = *value;
      }
      table.storeLevel(count, level[0], level[1], level[2]);
    }
    if (!started) return {ReadOutcome::endOfFile};
    session.header.levelCount = count;
    session.source += "; " + leftOutLevels(rows - static_cast<std::size_t>(count), rows, "a missing value");
    return {count == 0 ? ReadOutcome::passedOver : ReadOutcome::station};
  }

  bool atEnd() override { return !pending_ && lines_.onlyBlanksRemain(); }
  long lineNumber() const override { return rowLine_; }

 private:
  static ReadResult failure(ReadProblem problem, long line) { return {ReadOutcome::failure, problem, line}; }

  // The next row that is not blank or a comment, split into fields_;
  // false at the end, or with rowProblem_ for a row that is not whole.
  bool nextRow() {
    for (;;) {
      const std::optional<std::string_view> line = lines_.next();
      if (!line) return false;
      if (text::isBlank(*line) || isComment(*line)) continue;
      rowLine_ = lines_.lineNumber();
      if (!splitFields(*line, delimiter_, fields_)) {
        rowProblem_ = ReadProblem::quoteLeftOpen;
        return false;
      }
      if (!lines_.lineEnded() && cutShort(*line)) {
        rowProblem_ = ReadProblem::cutOff;
        return false;
      }
      pending_ = true;
      return true;
    }
  }

  // A last row without its line end is cut short when it has fewer cells
  // than the header row, or as many and ends in a delimiter where the
  // header names its last column: the file may end inside any cell, and
  // only these show it.
  bool cutShort(std::string_view line) const {
    if (fields_.size() != headerCells_) return fields_.size() < headerCells_;
    const std::size_t end = line.find_last_not_of(" \r");
    return lastColumnNamed_ && end != std::string_view::npos && line[end] == delimiter_;
  }

  const std::string& field(std::size_t i) const { return i < fields_.size() ? fields_[i] : kNoField; }

  // A cell's number; a semicolon-separated file may write a decimal comma.
  std::optional<double> number(std::string_view cell) const {
    if (delimiter_ != ';' || cell.find(',') == std::string_view::npos) return text::parseNumber(cell);
    std::string point(cell);
    std::replace(point.begin(), point.end(), ',', '.');
    return text::parseNumber(point);
  }

  bool isMissing(std::string_view cell) const { return missing_.isMissing(cell, number(cell)); }

  ReadResult beginStation(StationSession& session, const std::string& key) {
    ++stations_;
    const auto keyNumber = number(key);
    const bool whole = keyNumber && *keyNumber == std::trunc(*keyNumber) && std::fabs(*keyNumber) <= 999999999.0;
    session.header.number = whole ? static_cast<int>(*keyNumber) : stations_;
    // A latitude beyond a pole is no position, as in the forms.
    for (const auto& [column, given, largest, target] :
         {std::tuple{columns_.latitude, latitude_, 90.0, &session.header.latitude},
          std::tuple{columns_.longitude, longitude_, 360.0, &session.header.longitude}}) {
      std::optional<double> degrees = given;
      if (!isMissing(field(column))) {
        degrees = number(field(column));
        if (!degrees || std::fabs(*degrees) > largest) return failure(ReadProblem::unreadable, rowLine_);
      }
      if (!degrees) return failure(ReadProblem::noPosition, rowLine_);
      *target = static_cast<float>(degreesMinutesOf(*degrees));
    }
    return {};
  }

  static inline const std::string kNoField;

  text::LineSource lines_;
  char delimiter_ = '\0';
  ColumnIndex columns_;
  std::optional<double> latitude_;
  std::optional<double> longitude_;
  MissingCells missing_;
  std::string source_;
  std::vector<std::string> fields_;
  std::size_t headerCells_ = 0;
  bool lastColumnNamed_ = true;
  ReadProblem rowProblem_ = ReadProblem::none;
  bool pending_ = false;  // fields_ hold a row not yet taken
  long rowLine_ = 0;
  int stations_ = 0;
};

// The index of the column named `name` (any case), or of the first one
// whose name is for `role`.
std::size_t findColumn(const std::vector<std::string>& names, const std::string& name, Role role) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (name.empty() ? roleOf(names[i]) == role : lowered(names[i]) == lowered(trimmed(name))) return i;
  }
  return kAbsent;
}

}  // namespace

bool splitFields(std::string_view row, char delimiter, std::vector<std::string>& fields) {
  fields.clear();
  std::size_t at = 0;
  bool closed = true;
  for (;;) {
    std::string field;
    while (at < row.size() && (row[at] == ' ' || row[at] == '\r')) ++at;
    if (at < row.size() && row[at] == '"') {
      closed = false;
      for (++at; at < row.size(); ++at) {
        if (row[at] == '"') {
          if (at + 1 < row.size() && row[at + 1] == '"') {
            field += '"';
            ++at;
          } else {
            ++at;
            closed = true;
            break;
          }
        } else {
          field += row[at];
        }
      }
    }
    const std::size_t end = std::min(row.find(delimiter, at), row.size());
    field += trimmed(row.substr(at, end - at));
    fields.push_back(std::move(field));
    if (end >= row.size()) return closed;
    at = end + 1;
  }
}

CastOpening openCastReader(std::istream& input, const CastOptions& options) {
  CastOpening opening;
  auto reader = std::make_unique<CastReader>(input, options);
  std::vector<std::string> names;
  if (!reader->readHeader(names, opening)) return opening;
  const CastColumns& named = options.columns;
  ColumnIndex columns;
  const std::size_t pressure = findColumn(names, named.pressure, Role::pressure);
  const std::size_t depth = findColumn(names, named.depth, Role::depth);
  const bool explicitDepth = !named.depth.empty() && named.pressure.empty();
  // A column named is that column or none, whatever else the file has.
  for (const auto& [name, index, option] :
       {std::tuple{named.pressure, pressure, 'p'}, std::tuple{named.depth, depth, 'z'}}) {
    if (!name.empty() && index == kAbsent) {
      opening.problem = missingColumn("", name, option, "");
      return opening;
    }
  }
  if (options.given == DepthOrPressure::depth || explicitDepth || (pressure == kAbsent && depth != kAbsent)) {
    opening.given = DepthOrPressure::depth;
    columns.first = depth;
    if (depth == kAbsent) opening.problem = missingColumn("depth", named.depth, 'z', "depth, dep");
  } else {
    columns.first = pressure;
    if (pressure == kAbsent)
      opening.problem = missingColumn("pressure", named.pressure, 'p', "pressure, pres, or depth");
  }
  columns.temperature = findColumn(names, named.temperature, Role::temperature);
  if (columns.temperature == kAbsent && opening.problem.empty()) {
    opening.problem = missingColumn("temperature", named.temperature, 't', "temperature, temp, t090c");
  }
  columns.salinity = findColumn(names, named.salinity, Role::salinity);
  if (columns.salinity == kAbsent && opening.problem.empty()) {
    opening.problem = missingColumn("salinity", named.salinity, 's', "salinity, sal, psal");
  }
  if (!opening.problem.empty()) return opening;
  columns.station = findColumn(names, "", Role::station);
  columns.latitude = findColumn(names, "", Role::latitude);
  columns.longitude = findColumn(names, "", Role::longitude);
  if (auto refusal = positionRefusal(columns.latitude != kAbsent, columns.longitude != kAbsent, options)) {
    opening.problem = std::move(*refusal);
    return opening;
  }
  opening.namedScale = scaleNamed(names[columns.temperature]);
  const std::string source =
      "columns " + names[columns.first] + "; " + names[columns.temperature] + "; " + names[columns.salinity];
  reader->take(columns, source);
  opening.reader = std::move(reader);
  return opening;
}

bool looksLikeCast(std::string_view head) {
  while (!head.empty()) {
    const std::size_t end = std::min(head.find('\n'), head.size());
    const std::string_view line = head.substr(0, end);
    head.remove_prefix(std::min(end + 1, head.size()));
    if (text::isBlank(line) || isComment(line)) continue;
    const std::string_view header = withoutByteOrderMark(line);
    std::vector<std::string> names;
    splitFields(header, delimiterOf(header), names);
    // Two of the three make a cast; the reader names the one missing.
    const auto has = [&names](Role role) { return findColumn(names, "", role) != kAbsent ? 1 : 0; };
    return (has(Role::pressure) | has(Role::depth)) + has(Role::temperature) + has(Role::salinity) >= 2;
  }
  return false;
}

}  // namespace ondrava::formats
