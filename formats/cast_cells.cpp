/*
 * Recognises the columns of a table by their header names, walks its rows one at a time and
 * decides which cells count as missing. A caller first has CastRows read the header, which fixes
 * the delimiter and the expected number of cells, then repeats ahead(), field() and take() for the
 * rows. The name helpers and MissingCells compare in lower case, so the case of a header or a
 * marker does not matter. Problems are handed back as text or as a ReadProblem, not thrown.
 */
#include "formats/cast_cells.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "text/number_parse.hpp"

namespace ondrava::formats {

using stations::TemperatureScale;

namespace {

struct RoleName {
  std::string_view name;
  ColumnRole role;
};

// The first word of a column's name, after the words that only qualify it.
constexpr std::array<RoleName, 29> kRoleNames = {{
    {"pressure", ColumnRole::pressure}, {"pres", ColumnRole::pressure},    {"press", ColumnRole::pressure},
    {"prs", ColumnRole::pressure},      {"prdm", ColumnRole::pressure},    {"depth", ColumnRole::depth},
    {"dep", ColumnRole::depth},         {"depsm", ColumnRole::depth},      {"temperature", ColumnRole::temperature},
    {"temp", ColumnRole::temperature},  {"tem", ColumnRole::temperature},  {"t090c", ColumnRole::temperature},
    {"t068c", ColumnRole::temperature}, {"t090", ColumnRole::temperature}, {"t068", ColumnRole::temperature},
    {"salinity", ColumnRole::salinity}, {"sal", ColumnRole::salinity},     {"psal", ColumnRole::salinity},
    {"sal00", ColumnRole::salinity},    {"salt", ColumnRole::salinity},    {"station", ColumnRole::station},
    {"stn", ColumnRole::station},       {"cast", ColumnRole::station},     {"profile", ColumnRole::station},
    {"latitude", ColumnRole::latitude}, {"lat", ColumnRole::latitude},     {"longitude", ColumnRole::longitude},
    {"lon", ColumnRole::longitude},     {"long", ColumnRole::longitude},
}};
constexpr std::array<std::string_view, 8> kQualifiers = {"sea",    "water",     "in",  "situ",
                                                         "insitu", "practical", "ctd", "measured"};

}  // namespace

std::string lowered(std::string_view text) {
  std::string result(text);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which bytes above 127 can be where char is signed.
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

// The result is a view into the argument, so it must not outlive the text it was cut from.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string_view withoutByteOrderMark(std::string_view line) {
  return line.starts_with("\xEF\xBB\xBF") ? line.substr(3) : line;
}

char delimiterOf(std::string_view header) {
  // The order of the candidates decides, not their place in the row: a header with both a comma
  // and a later tab is split at tabs.
  for (const char candidate : {'\t', ',', ';'}) {
    if (header.find(candidate) != std::string_view::npos) return candidate;
  }
  return '\0';
}

// Words are runs of letters and digits. "Sea water temperature [degC]" passes over two qualifiers
// and stops at "temperature"; "bottle depth" has no role, since "bottle" is neither a qualifier
// nor a known name and ends the search.
ColumnRole columnRole(std::string_view name) {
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
      return ColumnRole::none;
    }
    at = end;
  }
  return ColumnRole::none;
}

std::size_t findColumn(const std::vector<std::string>& names, const std::string& name, ColumnRole role) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    // A given name must match the whole header cell, and its role is not looked at; only an empty
    // name falls back to recognition by role. The first match wins when several columns fit.
    if (name.empty() ? columnRole(names[i]) == role : lowered(names[i]) == lowered(trimmed(name))) return i;
  }
  return kAbsent;
}

std::optional<TemperatureScale> scaleNamed(std::string_view name) {
  std::string letters;
  for (const char c : lowered(name)) {
    // Dropping all but letters and digits lets "ITS-90", "its 90" and "ITS90" be found by the same
    // search.
    if (std::isalnum(static_cast<unsigned char>(c))) letters += c;
  }
  for (const std::string_view its90 : {"its90", "t090", "t90"}) {
    if (letters.find(its90) != std::string::npos) return TemperatureScale::its90;
  }
  for (const std::string_view ipts68 : {"ipts68", "t068", "t68"}) {
    if (letters.find(ipts68) != std::string::npos) return TemperatureScale::ipts68;
  }
  return std::nullopt;
}

bool CastRows::readHeader(std::vector<std::string>& names, CastOpening& opening, char delimiter) {
  for (;;) {
    const std::optional<std::string_view> line = lines_.next();
    // Set before the end of input is tested, so that a failure also reports a line.
    opening.line = lines_.lineNumber();
    if (!line) {
      opening.problem = lines_.failed() ? "a line that cannot be read" : "no header row naming the columns";
      return false;
    }
    if (text::isBlank(*line) || isComment_(*line)) continue;
    const std::string_view header = withoutByteOrderMark(*line);
    delimiter_ = delimiter == '\0' ? delimiterOf(header) : delimiter;
    if (!splitFields(header, delimiter_, names)) {
      opening.problem = "a quote left open in the header row";
      return false;
    }
    // Kept for cutShort, which measures an unfinished last row against the header. splitFields
    // gives at least one field, so back() is valid.
    headerCells_ = names.size();
    lastColumnNamed_ = !names.back().empty();
    return true;
  }
}

bool CastRows::ahead() {
  // A pending row ends the loop at once, so repeated calls give the same row until take() is
  // called. This lets a reader look at a row, find that it belongs to the next station and leave
  // it there.
  while (!pending_) {
    const std::optional<std::string_view> line = lines_.next();
    if (!line) return false;
    if (text::isBlank(*line) || isComment_(*line)) continue;
    rowLine_ = lines_.lineNumber();
    if (!splitFields(*line, delimiter_, fields_)) {
      problem_ = stations::ReadProblem::quoteLeftOpen;
      return false;
    }
    // Only a line without its line end is tested; a short row that was ended is passed on, and its
    // absent cells read as empty.
    if (!lines_.lineEnded() && cutShort(*line)) {
      problem_ = stations::ReadProblem::cutOff;
      return false;
    }
    pending_ = true;
  }
  return true;
}

bool CastRows::cutShort(std::string_view line) const {
  if (fields_.size() != headerCells_) return fields_.size() < headerCells_;
  // Tabs are not skipped here, since a tab may be the delimiter looked for. With the header
  // "pres,temp,sal" a last row "10,5," has three cells, yet counts as cut short because its last
  // cell had only begun.
  const std::size_t end = line.find_last_not_of(" \r");
  return lastColumnNamed_ && end != std::string_view::npos && line[end] == delimiter_;
}

MissingCells::MissingCells(const std::vector<std::string>& markers) {
  for (const std::string& marker : markers) {
    const std::string_view text = trimmed(marker);
    // A numeric marker is kept as a number, so "-999" also matches a cell written "-999.0"; other
    // markers are compared as text.
    if (const auto value = text::parseNumber(text)) {
      numbers_.push_back(static_cast<float>(*value));
    } else {
      texts_.push_back(lowered(text));
    }
  }
}

bool MissingCells::isMissing(std::string_view cell, std::optional<double> value) const {
  if (cell.empty()) return true;
  const std::string lower = lowered(cell);
  if (lower == "nan" || std::find(texts_.begin(), texts_.end(), lower) != texts_.end()) return true;
  // Text that is neither a number nor a marker is not missing, which leaves the caller to report
  // it as unreadable instead of dropping it quietly.
  if (!value) return false;
  // Cell, markers and bad flag are all compared in single precision, because a double holding
  // -9.990e-29 would not equal the float flag.
  const auto stored = static_cast<float>(*value);
  return stored == badFlag_ || std::find(numbers_.begin(), numbers_.end(), stored) != numbers_.end();
}

// Looks only at whether a column or an option exists; a column whose cell is empty is dealt with
// when the station is read.
std::optional<std::string> positionRefusal(bool hasLatitude, bool hasLongitude, const CastOptions& options) {
  if (!hasLatitude && !options.latitude) {
    return "no latitude column and no --lat: give the position with --lat and --lon";
  }
  if (!hasLongitude && !options.longitude) {
    return "no longitude column and no --lon: give the position with --lat and --lon";
  }
  return std::nullopt;
}

std::string missingColumn(std::string_view what, const std::string& name, char option, std::string_view common) {
  // With a name given, `what` and `common` are not used, so a caller may pass them empty.
  if (!name.empty()) return "no column named '" + name + "' (--columns " + option + "=" + name + ")";
  return "no " + std::string(what) + " column (" + std::string(common) + ", or --columns " + option + "=NAME)";
}

}  // namespace ondrava::formats
