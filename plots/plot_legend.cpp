/*
 * Turns the plotted stations into legend entries, each pairing an ink with a label made from the
 * station header. The profile panels and the T-S diagram both call it and then hand the list to
 * the canvas.
 */
#include <cmath>

#include "plots/station_plots.hpp"
#include "stations/table_lines.hpp"

namespace ondrava::plots {
namespace {

// The most entries a legend holds beside a plot of usual size.
constexpr std::size_t kMostEntries = 20;

// The sign moves into the letter, so latitude -33.5 is labelled 33.5 with S; zero counts as N and
// E.
std::string position(const stations::StationHeader& header) {
  const double latitude = stations::decimalPosition(header.latitude);
  const double longitude = stations::decimalPosition(header.longitude);
  return labelNumber(std::fabs(latitude), 2) + "°" + (latitude < 0 ? "S " : "N ") +
         labelNumber(std::fabs(longitude), 2) + "°" + (longitude < 0 ? "W" : "E");
}

}  // namespace

const char* scaleLabel(stations::TemperatureScale scale) {
  return scale == stations::TemperatureScale::its90 ? "ITS-90" : "IPTS-68";
}

std::vector<LegendEntry> stationLegend(const std::vector<PlotStation>& stations) {
  std::vector<LegendEntry> entries;
  // One entry is kept back for the closing line: 20 stations give 20 entries, but 21 give 19 and
  // "and 2 more".
  const std::size_t shown = stations.size() > kMostEntries ? kMostEntries - 1 : stations.size();
  for (std::size_t i = 0; i < shown; ++i) {
    const PlotStation& station = stations[i];
    const std::string number = std::to_string(station.header.number);
    const std::string name = station.identity.platform.empty()
                                 ? "Station " + number
                                 : "Float " + station.identity.platform + " cycle " + number;
    entries.push_back({stationInk(static_cast<int>(i)), name + ", " + position(station.header)});
  }
  if (shown < stations.size()) {
    entries.push_back({Ink::frame, "and " + std::to_string(stations.size() - shown) + " more", false});
  }
  return entries;
}

}  // namespace ondrava::plots
