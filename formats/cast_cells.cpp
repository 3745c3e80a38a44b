#include "formats/cast_cells.hpp"

#include <algorithm>
#include <cctype>

#include "text/number_parse.hpp"

namespace ondrava::formats {

using stations::TemperatureScale;

std::string lowered(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::optional<TemperatureScale> scaleNamed(std::string_view name) {
  std::string letters;
  for (const char c : lowered(name)) {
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

MissingCells::MissingCells(const std::vector<std::string>& markers) {
  for (const std::string& marker : markers) {
    const std::string_view text = trimmed(marker);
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
  if (!value) return false;
  const auto stored = static_cast<float>(*value);
  return stored == badFlag_ || std::find(numbers_.begin(), numbers_.end(), stored) != numbers_.end();
}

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
  if (!name.empty()) return "no column named '" + name + "' (--columns " + option + "=" + name + ")";
  return "no " + std::string(what) + " column (" + std::string(common) + ", or --columns " + option + "=NAME)";
}

}  // namespace ondrava::formats
