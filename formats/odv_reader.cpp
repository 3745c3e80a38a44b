/*
 * Reads tab-separated ODV spreadsheets station by station. openOdvReader() reads the header row,
 * settles which column holds what and hands the choice to the reader, or returns a problem and no
 * reader. Each read() then takes rows as long as they belong to one station, stores the usable
 * levels in the table and describes the station in the session. The end of a station shows only in
 * the row after it, so rows are looked at before they are taken, and that row is left for the next
 * call.
 */
#include "formats/odv_reader.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "formats/argo_time.hpp"
#include "formats/cast_cells.hpp"
#include "formats/printable_text.hpp"
#include "stations/table_lines.hpp"
#include "text/line_source.hpp"
#include "text/number_parse.hpp"

namespace ondrava::formats {

using namespace stations;

namespace {

// The flags a quality scheme gives values that are bad or missing; ODV's
// own (0 good, 1 unknown, 4 questionable, 8 bad) where no other is named.
struct QualityScheme {
  // In lower case, as it is compared with lowered text.
  std::string_view name;
  std::string_view badFlags;  // one character each
};
constexpr std::array<QualityScheme, 6> kSchemes = {{
    {"odv", "8"},
    {"seadatanet", "49"},  // 4 bad, 9 missing
    {"argo", "349"},       // 3 bad but correctable, 4 bad, 9 missing
    {"oceansites", "349"},
    {"gtspp", "49"},
    {"woce", "459"},  // 4 bad, 5 not reported, 9 not sampled
}};

// The bad flags of a quality column's scheme (QV:SEADATANET, QV:ODV:SAMPLE,
// QF), if the name is a quality column's.
std::optional<std::string_view> qualityFlagsOf(std::string_view name) {
  const std::string lower = lowered(trimmed(name));
  if (!lower.starts_with("qv") && !lower.starts_with("qf")) return std::nullopt;
  // The third character has to be a colon, so a name such as "QValue" is not taken for a quality
  // column.
  if (lower.size() > 2 && lower[2] != ':') return std::nullopt;
  // The scheme lies between the first and second colon: "qv:odv:sample" gives "odv". Without a
  // second colon the length wraps to a huge number, which substr() cuts to the rest of the name.
  const std::string scheme = lower.size() > 3 ? lower.substr(3, lower.find(':', 3) - 3) : std::string();
  for (const QualityScheme& known : kSchemes) {
    if (known.name == scheme) return known.badFlags;
  }
  // A scheme that is unnamed or unknown is read as the first entry, so ODV's own must stay in
  // front.
  return kSchemes[0].badFlags;
}

bool isOdvComment(std::string_view line) { return trimmed(line).starts_with("//"); }

bool digits(std::string_view text) {
  // all_of() is true of an empty range, hence the separate test.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A one- or two-digit field as two digits; empty when it is neither.
std::string twoDigits(std::string_view field) {
  // The empty result makes the joined date or clock too short, which dateDigits() checks once at
  // its end.
  if (!digits(field) || field.size() > 2) return {};
  return field.size() == 1 ? "0" + std::string(field) : std::string(field);
}

// How a date column writes its dates.
enum class DateForm { none, iso, monthDayYear, dayMonthYear };

// Only the beginning counts, so "yyyy-mm-ddThh:mm:ss.sss" is an ISO column too.
DateForm dateFormOf(std::string_view name) {
  const std::string lower = lowered(trimmed(name));
  if (lower.starts_with("yyyy-mm-dd")) return DateForm::iso;
  if (lower.starts_with("mon/day/yr") || lower.starts_with("mm/dd/yyyy")) return DateForm::monthDayYear;
  if (lower.starts_with("dd/mm/yyyy")) return DateForm::dayMonthYear;
  return DateForm::none;
}

// YYYYMMDDHHMISS of a date cell and a time cell (hh:mm, hh:mm:ss); empty
// when they are not a date and time of their forms.
std::string dateDigits(DateForm form, std::string_view date, std::string_view time) {
  std::string day;
  if (form == DateForm::iso) {
    // The length is tested first, since the dashes are looked up by index.
    const bool dashes = date.size() >= 10 && date[4] == '-' && date[7] == '-';
    if (!dashes || !digits(date.substr(0, 4))) return {};
    day = std::string(date.substr(0, 4)) + twoDigits(date.substr(5, 2)) + twoDigits(date.substr(8, 2));
    if (date.size() > 10) {
      if (date[10] != 'T' && date[10] != ' ') return {};
      // A clock within the ISO cell replaces the time column's.
      time = date.substr(11);
    }
  } else {
    const std::size_t first = date.find('/');
    // When there is no first slash, npos is passed on: adding 1 to it would wrap to 0 and search
    // from the start.
    const std::size_t second = first == std::string_view::npos ? first : date.find('/', first + 1);
    if (second == std::string_view::npos) return {};
    std::string_view month = date.substr(0, first);
    std::string_view dayOfMonth = date.substr(first + 1, second - first - 1);
    // From here on both slash forms are handled as month first.
    if (form == DateForm::dayMonthYear) std::swap(month, dayOfMonth);
    const std::string_view year = date.substr(second + 1);
    if (year.size() != 4 || !digits(year)) return {};
    day = std::string(year) + twoDigits(month) + twoDigits(dayOfMonth);
  }
  // A date without a time stands for midnight.
  std::string clock = "000000";
  if (!time.empty()) {
    // "12:30:45.500Z" becomes "12:30:45".
    time = time.substr(0, time.find_first_of(".Z"));  // fractions of a second and the zone mark
    const std::size_t colon = time.find(':');
    if (colon == std::string_view::npos) return {};
    const std::size_t secondColon = time.find(':', colon + 1);
    const std::string_view seconds = secondColon == std::string_view::npos ? "00" : time.substr(secondColon + 1);
    // "9:05" has no second colon, so the minutes run to the end of the text and the seconds are
    // "00": 090500.
    clock = twoDigits(time.substr(0, colon)) + twoDigits(time.substr(colon + 1, secondColon - colon - 1)) +
            twoDigits(seconds);
  }
  // A part twoDigits() refused leaves the day or the clock two characters short: "2020-1x-05"
  // yields 202005, six characters, and so no date. The lengths test the form, not the range of the
  // parts.
  return day.size() == 8 && clock.size() == 6 ? day + clock : std::string();
}

// kAbsent stands for a column the header does not have. badFlags points into kSchemes, which lives
// as long as the program.
struct DataColumn {
  std::size_t value = kAbsent;
  std::size_t quality = kAbsent;
  std::string_view badFlags;
};

struct OdvColumns {
  std::size_t cruise = kAbsent, station = kAbsent, type = kAbsent, date = kAbsent, time = kAbsent;
  std::size_t latitude = kAbsent, longitude = kAbsent;
  DateForm dateForm = DateForm::none;
  // The order is that of storeLevel()'s arguments and of `wanted` in openOdvReader().
  std::array<DataColumn, 3> data;  // pressure or depth, temperature, salinity
};

class OdvReader final : public StationReader {
 public:
  OdvReader(std::istream& input, const CastOptions& options)
      : rows_(input, isOdvComment),
        latitude_(options.latitude),
        longitude_(options.longitude),
        missing_(options.missing) {}

  bool readHeader(std::vector<std::string>& names, CastOpening& opening) {
    return rows_.readHeader(names, opening, '\t');
  }

  // Has to come after readHeader() and before the first read(), as all columns are absent until
  // then.
  void take(const OdvColumns& columns, std::string used) {
    columns_ = columns;
    used_ = std::move(used);
  }

  ReadResult read(StationSession& session, StationTable& table) override {
    // Cleared first, so that a failure or a station passed over does not keep the count of the one
    // before.
    session.header.levelCount = 0;
    bool started = false;
    std::vector<std::string> metadata;
    int count = 0;
    std::size_t rows = 0;
    ReadResult begun;
    for (;;) {
      // No row ahead can mean a failed input, a problem with a row or the plain end; only the end
      // lets the station be finished.
      if (!rows_.ahead()) {
        if (rows_.failed()) return failure(ReadProblem::unreadable, rows_.lineNumber());
        if (rows_.problem() != ReadProblem::none) return failure(rows_.problem(), rows_.rowLine());
        break;
      }
      if (started && beginsStation(metadata)) break;  // the row is the next station's
      rows_.take();
      if (!started) {
        started = true;
        // The first row's metadata are what later rows are compared with.
        metadataOf(metadata);
        begun = beginStation(session);
        if (begun.outcome == ReadOutcome::failure) return begun;
      }
      ++rows;
      // The rows of a station without a position are still taken, so that the next read() begins
      // at the next station.
      if (begun.outcome == ReadOutcome::passedOver) continue;
      std::array<float, 3> level{};
      bool usable = true;
      for (std::size_t j = 0; j < level.size(); ++j) {
        const DataColumn& column = columns_.data[j];
        const std::string& cell = field(column.value);
        const std::optional<double> value = text::parseNumber(cell);
        const std::string_view flag = trimmed(field(column.quality));
        // One missing or badly flagged value leaves out the whole level. A flag of more than one
        // character is not looked up.
        if (missing_.isMissing(cell, value) ||
            (flag.size() == 1 && column.badFlags.find(flag[0]) != std::string_view::npos)) {
          // The loop goes on, so a cell further along that cannot be read still fails the station.
          usable = false;
        } else if (const std::optional<float> stored = text::singlePrecision(value)) {
          level[j] = *stored;
        } else {
          return failure(ReadProblem::unreadable, rows_.rowLine());
        }
      }
      if (!usable) continue;
      // Only usable rows count towards the limit, and it is tested before the table is touched;
      // levels are numbered from 1.
      if (count == table.maxLevels()) return failure(ReadProblem::tooManyLevels, rows_.rowLine());
      ++count;
      table.storeLevel(count, level[0], level[1], level[2]);
    }
    if (!started) return {ReadOutcome::endOfFile};
    if (begun.outcome == ReadOutcome::passedOver) return begun;
    session.header.levelCount = count;
    // Of 120 rows with 117 stored, 3 are noted as left out.
    session.source +=
        "; " + leftOutLevels(rows - static_cast<std::size_t>(count), rows, "a missing value or a bad quality flag");
    // A station whose rows were all left out is passed over, not failed.
    return {count == 0 ? ReadOutcome::passedOver : ReadOutcome::station};
  }

  bool atEnd() override { return rows_.atEnd(); }
  long lineNumber() const override { return rows_.rowLine(); }

 private:
  static ReadResult failure(ReadProblem problem, long line) { return {ReadOutcome::failure, problem, line}; }

  const std::string& field(std::size_t i) const { return rows_.field(i); }

  // One fixed order for metadataOf() and beginsStation(), which compare by position.
  std::array<std::size_t, 7> metadataColumns() const {
    return {columns_.cruise, columns_.station,  columns_.type,     columns_.date,
            columns_.time,   columns_.latitude, columns_.longitude};
  }

  void metadataOf(std::vector<std::string>& metadata) const {
    metadata.clear();
    for (const std::size_t column : metadataColumns()) metadata.push_back(field(column));
  }

  // Later rows of a station leave its metadata empty, or repeat it.
  bool beginsStation(const std::vector<std::string>& metadata) const {
    // A new station needs some metadata filled and at least one field changed. Seven empty cells
    // or an exact repeat continue the station; a row that fills only some of the fields begins a
    // new one, because its empty cells differ from the remembered ones.
    const auto columns = metadataColumns();
    bool filled = false;
    bool same = true;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const std::string& cell = field(columns[i]);
      filled = filled || !cell.empty();
      same = same && cell == metadata[i];
    }
    return filled && !same;
  }

  ReadResult beginStation(StationSession& session) {
    // Counted before anything can pass the station over, so the number used as a fallback is its
    // place in the file.
    ++stations_;
    const std::string& name = field(columns_.station);
    const auto number = text::parseNumber(name);
    // The bound keeps the conversion within a 32-bit int. "12" gives station 12, while "A12" and
    // "12.5" fall back to the count.
    const bool whole = number && *number == std::trunc(*number) && std::fabs(*number) <= 999999999.0;
    session.header.number = whole ? static_cast<int>(*number) : stations_;
    session.identity = {};
    const std::string dateAndTime = columns_.date == kAbsent
                                        ? std::string()
                                        : dateDigits(columns_.dateForm, field(columns_.date), field(columns_.time));
    // A date that cannot be read is no failure: the time stays empty and the source says "time
    // unknown".
    if (const auto seconds = secondsOfDateTime(dateAndTime)) session.identity.timeUtc = isoTimeAfter(*seconds, 0.0);
    session.source = "cruise " + printable(field(columns_.cruise)) + " station " + printable(name) + " " +
                     (session.identity.timeUtc.empty() ? "time unknown" : session.identity.timeUtc) + ": " + used_;
    // A latitude beyond a pole is no position, as in the forms.
    for (const auto& [column, given, largest, target] :
         {std::tuple{columns_.latitude, latitude_, 90.0, &session.header.latitude},
          std::tuple{columns_.longitude, longitude_, 360.0, &session.header.longitude}}) {
      const std::string& cell = field(column);
      // The position given in the options only fills in for a missing cell; a value in the file
      // wins.
      std::optional<double> degrees = given;
      if (const std::optional<double> value = text::parseNumber(cell); !missing_.isMissing(cell, value)) {
        // A cell that is neither missing nor a number is an error, as is one out of range. The 360
        // degrees allow longitudes counted eastward all round as well as signed ones.
        if (!value || std::fabs(*value) > largest) return failure(ReadProblem::unreadable, rows_.rowLine());
        degrees = value;
      }
      // Neither the file nor the options give the coordinate: the station is passed over and the
      // reading goes on.
      if (!degrees) return {ReadOutcome::passedOver, ReadProblem::none, rows_.rowLine(), false, Lacking::position};
      *target = static_cast<float>(degreesMinutesOf(*degrees));
    }
    return {};
  }

  CastRows rows_;
  std::optional<double> latitude_;
  std::optional<double> longitude_;
  MissingCells missing_;
  OdvColumns columns_;
  std::string used_;  // the data columns read, for the notes
  int stations_ = 0;
};

// Wants `name` in lower case and the whole header cell to match; of equal names the first is
// taken.
std::size_t named(const std::vector<std::string>& names, std::string_view name) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (lowered(trimmed(names[i])) == name) return i;
  }
  return kAbsent;
}

}  // namespace

CastOpening openOdvReader(std::istream& input, const CastOptions& options) {
  CastOpening opening;
  auto reader = std::make_unique<OdvReader>(input, options);
  std::vector<std::string> names;
  if (!reader->readHeader(names, opening)) return opening;
  OdvColumns columns;
  columns.cruise = named(names, "cruise");
  columns.station = named(names, "station");
  columns.type = named(names, "type");
  columns.time = named(names, "hh:mm");
  if (columns.time == kAbsent) columns.time = named(names, "hh:mm:ss");
  // Stops at the first column with a known date form, leaving that form in dateForm; if there is
  // none, the form ends as none.
  for (std::size_t i = 0; i < names.size() && columns.date == kAbsent; ++i) {
    columns.dateForm = dateFormOf(names[i]);
    if (columns.dateForm != DateForm::none) columns.date = i;
  }
  columns.latitude = findColumn(names, "", ColumnRole::latitude);
  columns.longitude = findColumn(names, "", ColumnRole::longitude);
  const CastColumns& chosen = options.columns;
  const std::size_t pressure = findColumn(names, chosen.pressure, ColumnRole::pressure);
  const std::size_t depth = findColumn(names, chosen.depth, ColumnRole::depth);
  const bool explicitDepth = !chosen.depth.empty() && chosen.pressure.empty();
  // Depth is read when the options say so, when only a depth column was named, or when the header
  // has no pressure. With both columns and nothing chosen, pressure is taken.
  const bool depths =
      options.given == DepthOrPressure::depth || explicitDepth || (pressure == kAbsent && depth != kAbsent);
  opening.given = depths ? DepthOrPressure::depth : DepthOrPressure::pressure;
  columns.data[0].value = depths ? depth : pressure;
  columns.data[1].value = findColumn(names, chosen.temperature, ColumnRole::temperature);
  columns.data[2].value = findColumn(names, chosen.salinity, ColumnRole::salinity);
  const std::array<std::tuple<std::string_view, std::string, char, std::string_view>, 3> wanted = {{
      {depths ? "depth" : "pressure", depths ? chosen.depth : chosen.pressure, depths ? 'z' : 'p',
       depths ? "Depth [m]" : "Pressure [dbar] or Depth [m]"},
      {"temperature", chosen.temperature, 't', "Temperature [degC]"},
      {"salinity", chosen.salinity, 's', "Salinity [psu]"},
  }};
  std::string used = "columns ";
  for (std::size_t j = 0; j < columns.data.size(); ++j) {
    DataColumn& column = columns.data[j];
    // Returning here leaves opening.reader null, which tells the caller to look at the problem.
    if (column.value == kAbsent) {
      const auto& [what, name, option, common] = wanted[j];
      opening.problem = missingColumn(what, name, option, common);
      return opening;
    }
    if (j > 0) used += "; ";
    used += printable(names[column.value]);
    // Only the column directly to the right can hold a value's flags. Without one badFlags stays
    // empty and no level is left out for its flag.
    if (column.value + 1 < names.size()) {
      if (const auto flags = qualityFlagsOf(names[column.value + 1])) {
        column.quality = column.value + 1;
        column.badFlags = *flags;
        used += " (" + printable(names[column.quality]) + ")";
      }
    }
  }
  // Tested before any row is read, so that a file without position columns can be refused at once.
  if (auto refusal = positionRefusal(columns.latitude != kAbsent, columns.longitude != kAbsent, options)) {
    opening.problem = std::move(*refusal);
    return opening;
  }
  // The index is valid because the loop above returned if the temperature column was absent.
  opening.namedScale = scaleNamed(names[columns.data[1].value]);
  reader->take(columns, used);
  opening.reader = std::move(reader);
  return opening;
}

bool looksLikeOdv(std::string_view head) {
  while (!head.empty()) {
    const std::size_t end = std::min(head.find('\n'), head.size());
    const std::string_view line = head.substr(0, end);
    // The last line may lack its newline; the minimum then removes just what is left, and the loop
    // ends.
    head.remove_prefix(std::min(end + 1, head.size()));
    if (text::isBlank(line) || isOdvComment(line)) continue;
    // The first line that is neither blank nor a comment decides. "cruise", a tab, "station" and a
    // tab make the 15 characters compared.
    return lowered(withoutByteOrderMark(line).substr(0, 15)) == "cruise\tstation\t";
  }
  return false;
}

}  // namespace ondrava::formats
