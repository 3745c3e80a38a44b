/*
 * Reads delimited text tables as stations, one station for each call of read(). openCastReader
 * reads the header row, settles which column serves each quantity and returns a reader only when
 * pressure or depth, temperature, salinity and a source of position are all found. The reader then
 * takes rows while the station cell stays the same and leaves the first differing row for the next
 * call. Cells are split by splitFields, which the header, the rows and the looksLikeCast check
 * share, so all three see the same fields.
 */
#include "formats/cast_reader.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#include "formats/cast_cells.hpp"
#include "stations/table_lines.hpp"
#include "text/line_source.hpp"
#include "text/number_parse.hpp"

namespace ondrava::formats {

using namespace stations;

namespace {

bool isComment(std::string_view line) {
  const std::string_view text = trimmed(line);
  return text.starts_with('#') || text.starts_with("//") || text.starts_with('*');
}

// An index left at kAbsent lies beyond any row, so its cell reads as empty and the code that reads
// rows needs no separate case for a column that is not there.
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
      : rows_(input, isComment),
        latitude_(options.latitude),
        longitude_(options.longitude),
        missing_(options.missing) {}

  bool readHeader(std::vector<std::string>& names, CastOpening& opening) {
    return rows_.readHeader(names, opening, '\0');
  }

  // Must be called before the first read(); until then every index is kAbsent and each row would
  // count as missing its values.
  void take(const ColumnIndex& columns, std::string source) {
    columns_ = columns;
    source_ = std::move(source);
  }

  ReadResult read(StationSession& session, StationTable& table) override {
    // Set afresh for each station, since the count of left-out levels is appended to it at the
    // end.
    session.source = source_;
    session.header.levelCount = 0;
    bool started = false;
    std::string key;
    int count = 0;
    std::size_t rows = 0;
    for (;;) {
      if (!rows_.ahead()) {
        if (rows_.failed()) return failure(ReadProblem::unreadable, rows_.lineNumber());
        if (rows_.problem() != ReadProblem::none) return failure(rows_.problem(), rows_.rowLine());
        break;
      }
      const std::string& rowKey = field(columns_.station);
      // Keys are compared as text with the row just before, so stations 1, 2, 1 in the file give
      // three stations. Without a station column each key is empty and the whole file is one
      // station.
      if (started && rowKey != key) break;  // the row is the next station's
      // Taking the row only marks it as used; its cells stay readable until the next ahead(). The
      // key is copied below because that call overwrites them.
      rows_.take();
      if (!started) {
        started = true;
        key = rowKey;
        if (const ReadResult begun = beginStation(session, key); begun.outcome == ReadOutcome::failure) return begun;
      }
      ++rows;
      const std::array<std::size_t, 3> values = {columns_.first, columns_.temperature, columns_.salinity};
      // Left-out rows are counted in `rows` but not in `count`, and come before the limit test, so
      // they never use up a level of the table.
      if (std::any_of(values.begin(), values.end(), [this](std::size_t i) { return isMissing(field(i)); })) continue;
      if (count == table.maxLevels()) return failure(ReadProblem::tooManyLevels, rows_.rowLine());
      // Levels are numbered from 1, so the count is raised before the level is stored.
      ++count;
      std::array<float, 3> level{};
      for (std::size_t j = 0; j < level.size(); ++j) {
        const std::optional<float> value = text::singlePrecision(number(field(values[j])));
        // The cell is not a missing marker, so one that gives no single precision number fails the
        // read at this row.
        if (!value) return failure(ReadProblem::unreadable, rows_.rowLine());
        level[j] = *value;
      }
      table.storeLevel(count, level[0], level[1], level[2]);
    }
    if (!started) return {ReadOutcome::endOfFile};
    session.header.levelCount = count;
    session.source += "; " + leftOutLevels(rows - static_cast<std::size_t>(count), rows, "a missing value");
    // A station whose rows were all left out is passed over, which is distinct from the end of the
    // file, where no row was found.
    return {count == 0 ? ReadOutcome::passedOver : ReadOutcome::station};
  }

  bool atEnd() override { return rows_.atEnd(); }
  long lineNumber() const override { return rows_.rowLine(); }

 private:
  static ReadResult failure(ReadProblem problem, long line) { return {ReadOutcome::failure, problem, line}; }

  const std::string& field(std::size_t i) const { return rows_.field(i); }

  // A cell's number; a semicolon-separated file may write a decimal comma.
  std::optional<double> number(std::string_view cell) const {
    // The comma is read as a decimal point only where semicolons separate the cells: "3,5" becomes
    // 3.5.
    if (rows_.delimiter() != ';' || cell.find(',') == std::string_view::npos) return text::parseNumber(cell);
    std::string point(cell);
    std::replace(point.begin(), point.end(), ',', '.');
    return text::parseNumber(point);
  }

  bool isMissing(std::string_view cell) const { return missing_.isMissing(cell, number(cell)); }

  // Called with the station's first row, whose cells alone give the number and position, even if
  // that row is then left out for a missing value.
  ReadResult beginStation(StationSession& session, const std::string& key) {
    ++stations_;
    const auto keyNumber = number(key);
    // The bound keeps the conversion to int in range. A key such as "12.0" gives 12, while "12.5"
    // or a key that is no number gives the station's place in the file, so every station has a
    // number.
    const bool whole = keyNumber && *keyNumber == std::trunc(*keyNumber) && std::fabs(*keyNumber) <= 999999999.0;
    session.header.number = whole ? static_cast<int>(*keyNumber) : stations_;
    // A latitude beyond a pole is no position, as in the forms.
    for (const auto& [column, given, largest, target] :
         {std::tuple{columns_.latitude, latitude_, 90.0, &session.header.latitude},
          std::tuple{columns_.longitude, longitude_, 360.0, &session.header.longitude}}) {
      // The position from the options is the fallback: a cell that is present overrides it, and a
      // missing cell or column leaves it standing.
      std::optional<double> degrees = given;
      if (!isMissing(field(column))) {
        degrees = number(field(column));
        if (!degrees || std::fabs(*degrees) > largest) return failure(ReadProblem::unreadable, rows_.rowLine());
      }
      if (!degrees) return failure(ReadProblem::noPosition, rows_.rowLine());
      *target = static_cast<float>(degreesMinutesOf(*degrees));
    }
    return {};
  }

  CastRows rows_;
  ColumnIndex columns_;
  std::optional<double> latitude_;
  std::optional<double> longitude_;
  MissingCells missing_;
  std::string source_;
  // Counts every station begun, also those numbered by their own key, so a fallback number is the
  // place in the file.
  int stations_ = 0;
};

}  // namespace

bool splitFields(std::string_view row, char delimiter, std::vector<std::string>& fields) {
  fields.clear();
  std::size_t at = 0;
  bool closed = true;
  for (;;) {
    std::string field;
    while (at < row.size() && (row[at] == ' ' || row[at] == '\r')) ++at;
    // A quote opens a quoted field only as its first character; further on in plain text it is
    // kept as it stands.
    if (at < row.size() && row[at] == '"') {
      closed = false;
      for (++at; at < row.size(); ++at) {
        if (row[at] == '"') {
          // A doubled quote inside quotes stands for one quote character, and the second is
          // skipped so that it does not end the field.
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
    // Only the text outside the quotes is trimmed, so blanks inside them are kept. Text between a
    // closing quote and the delimiter is joined on: "a"b gives ab.
    field += trimmed(row.substr(at, end - at));
    fields.push_back(std::move(field));
    // A delimiter at the end of the row leads to one more pass and an empty last field: "10,5,"
    // gives three fields, and an empty row gives one. An open quote has run to the end of the row,
    // so it returns false here.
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
  const std::size_t pressure = findColumn(names, named.pressure, ColumnRole::pressure);
  const std::size_t depth = findColumn(names, named.depth, ColumnRole::depth);
  // Naming only the depth column chooses depth even when the file has a recognisable pressure
  // column; with both named, pressure is used unless the options ask for depth.
  const bool explicitDepth = !named.depth.empty() && named.pressure.empty();
  // A column named is that column or none, whatever else the file has.
  for (const auto& [name, index, option] :
       {std::tuple{named.pressure, pressure, 'p'}, std::tuple{named.depth, depth, 'z'}}) {
    if (!name.empty() && index == kAbsent) {
      opening.problem = missingColumn("", name, option, "");
      return opening;
    }
  }
  // With no options, a file holding both columns is read by pressure, and depth serves only when
  // pressure is absent.
  if (options.given == DepthOrPressure::depth || explicitDepth || (pressure == kAbsent && depth != kAbsent)) {
    opening.given = DepthOrPressure::depth;
    columns.first = depth;
    if (depth == kAbsent) opening.problem = missingColumn("depth", named.depth, 'z', "depth, dep");
  } else {
    columns.first = pressure;
    if (pressure == kAbsent)
      opening.problem = missingColumn("pressure", named.pressure, 'p', "pressure, pres, or depth");
  }
  columns.temperature = findColumn(names, named.temperature, ColumnRole::temperature);
  // An earlier problem is kept, so the message names the first column found wanting.
  if (columns.temperature == kAbsent && opening.problem.empty()) {
    opening.problem = missingColumn("temperature", named.temperature, 't', "temperature, temp, t090c");
  }
  columns.salinity = findColumn(names, named.salinity, ColumnRole::salinity);
  if (columns.salinity == kAbsent && opening.problem.empty()) {
    opening.problem = missingColumn("salinity", named.salinity, 's', "salinity, sal, psal");
  }
  // The indices of the three value columns are used on `names` below, so none may still be kAbsent
  // past this point.
  if (!opening.problem.empty()) return opening;
  columns.station = findColumn(names, "", ColumnRole::station);
  columns.latitude = findColumn(names, "", ColumnRole::latitude);
  columns.longitude = findColumn(names, "", ColumnRole::longitude);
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

bool columnsNamed(const CastColumns& columns) {
  return !columns.pressure.empty() || !columns.depth.empty() || !columns.temperature.empty() ||
         !columns.salinity.empty();
}

// The choice between depth and pressure in `given` is not counted.
bool castOptionsGiven(const CastOptions& options) {
  return columnsNamed(options.columns) || options.latitude || options.longitude || !options.missing.empty();
}

bool looksLikeCast(std::string_view head) {
  while (!head.empty()) {
    const std::size_t end = std::min(head.find('\n'), head.size());
    const std::string_view line = head.substr(0, end);
    // The bound matters for a last line without a line end, where end + 1 would go past what is
    // left.
    head.remove_prefix(std::min(end + 1, head.size()));
    if (text::isBlank(line) || isComment(line)) continue;
    const std::string_view header = withoutByteOrderMark(line);
    std::vector<std::string> names;
    splitFields(header, delimiterOf(header), names);
    // Two of the three make a cast; the reader names the one missing.
    const auto has = [&names](ColumnRole role) { return findColumn(names, "", role) != kAbsent ? 1 : 0; };
    // Pressure and depth are joined by a bitwise or, so together they count once: "depth,temp"
    // scores 2 and passes, "depth,pressure" scores 1 and does not.
    return (has(ColumnRole::pressure) | has(ColumnRole::depth)) + has(ColumnRole::temperature) +
               has(ColumnRole::salinity) >=
           2;
  }
  return false;
}

}  // namespace ondrava::formats
