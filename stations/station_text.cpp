#include "stations/station_text.hpp"

#include <cmath>
#include <optional>

#include "text/number_parse.hpp"

namespace ondrava::stations {
namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }

}  // namespace

bool FreeFormSplitter::take(std::size_t values, StationText& station, std::optional<double>* last) {
  std::size_t taken = 0;
  while (taken < values) {
    const std::optional<std::string_view> line = lines_.next();
    if (!line) {
      if (lines_.lineTooLong()) {
        // The station's reader meets the same fault at the same line.
        station.lines.append(text::LineSource::kLongestLine + 1, 'x').push_back('\n');
      } else if (lines_.failed()) {
        station.unreadableAfter = true;
      }
      return false;
    }
    station.lines.append(*line).push_back('\n');
    std::size_t i = 0;
    while (taken < values) {
      while (i < line->size() && isSeparator((*line)[i])) ++i;
      if (i == line->size()) break;
      std::size_t end = i;
      while (end < line->size() && !isSeparator((*line)[end])) ++end;
      if (++taken == values && last != nullptr) *last = text::parseNumber(line->substr(i, end - i));
      i = end;
    }
  }
  return true;
}

bool FreeFormSplitter::takeStation(StationText& stations) {
  std::optional<double> count;
  if (!take(4, stations, &count)) return false;
  if (!count || *count != std::trunc(*count) || *count < 0) return false;
  for (double k = 1; k <= *count; ++k) {
    if (!take(3, stations, nullptr)) return false;
  }
  return true;
}

bool FreeFormSplitter::next(StationText& stations) {
  if (lines_.onlyBlanksRemain()) return false;
  stations.lines.clear();
  stations.firstLine = lines_.lineNumber() + 1;
  stations.unreadableAfter = false;
  while (takeStation(stations) && stations.lines.size() < kPieceBytes && !lines_.onlyBlanksRemain()) {
  }
  return true;
}

}  // namespace ondrava::stations
