/*
 * Draws one panel per requested quantity side by side, with a line per station against a pressure
 * axis common to all of them. The pressure range is settled first from all stations, then each
 * panel finds its own value range, sets its area, draws the lines and adds frame and headings. The
 * legend and the page title follow the panels.
 */
#include <algorithm>

#include "plots/station_plots.hpp"

namespace ondrava::plots {
namespace {

// Returns a reference into the station, so it holds only as long as the station does. Frequency
// falls through to the last return, which gives the function a value on every path.
const std::vector<float>& valuesOf(const PlotStation& station, Quantity quantity) {
  switch (quantity) {
    case Quantity::temperature:
      return station.temperature;
    case Quantity::salinity:
      return station.salinity;
    case Quantity::sigmaTheta:
      return station.sigmaTheta;
    case Quantity::frequency:
      break;
  }
  return station.frequency;
}

// A panel's heading: the quantity, then its symbol and unit.
struct Heading {
  std::string name;
  std::string unit;
};

Heading headingOf(Quantity quantity, stations::TemperatureScale scale) {
  switch (quantity) {
    case Quantity::temperature:
      return {"Temperature", std::string("T (°C, ") + scaleLabel(scale) + ")"};
    case Quantity::salinity:
      return {"Salinity", "S (psu)"};
    case Quantity::sigmaTheta:
      return {"Potential density", "σθ (kg/m³)"};
    case Quantity::frequency:
      break;
  }
  return {"Buoyancy frequency", "N (cycles/h)"};
}

constexpr double kLeft = 0.08, kRight = 0.62, kGap = 0.035, kBottom = 0.05, kTop = 0.80;

}  // namespace

void drawProfiles(Canvas& canvas, const std::vector<PlotStation>& stations, std::span<const Quantity> quantities,
                  const PlotPage& page) {
  Range p;
  for (const PlotStation& station : stations) include(p, station.pressure);
  // From the surface down, unless the casts begin above it.
  p.low = std::min(p.low, 0.0);
  const Step pStep = stepFor(p, 8);
  const Range pressures = roundedOut(p, pStep);
  const double panels = static_cast<double>(quantities.size());
  // The gaps are taken off before dividing: two panels share 0.54 - 0.035 and get 0.2525 each,
  // three share 0.54 - 0.07 and get about 0.157.
  const double width = (kRight - kLeft - kGap * (panels - 1.0)) / panels;
  canvas.textSize(quantities.size() > 2 ? 0.75 : 0.9);
  for (std::size_t i = 0; i < quantities.size(); ++i) {
    Range q;
    for (const PlotStation& station : stations) include(q, valuesOf(station, quantities[i]));
    if (q.empty()) q = {0.0, 1.0};  // all gaps: an empty panel keeps its place
    const Step qStep = stepFor(q, 2);
    q = roundedOut(q, qStep);
    const double left = kLeft + static_cast<double>(i) * (width + kGap);
    // The pressure limits are passed high first, which puts the surface at the top.
    canvas.area(left, left + width, kBottom, kTop, q, {pressures.high, pressures.low});
    for (std::size_t j = 0; j < stations.size(); ++j) {
      // The index is the station's place in the list, the same one stationLegend uses for its ink.
      canvas.stationLine(valuesOf(stations[j], quantities[i]), stations[j].pressure, static_cast<int>(j));
    }
    canvas.frame(qStep, pStep, true, true, i == 0);
    const Heading heading = headingOf(quantities[i], page.scale);
    canvas.edgeText("t", 4.2, 0.5, heading.name);
    canvas.edgeText("t", 2.9, 0.5, heading.unit);
    if (i == 0) canvas.edgeText("l", 4.5, 0.5, "Pressure p (dbar)");
  }
  canvas.legend(stationLegend(stations));
  // The area is set again to span all panels, so that the title is centred over the whole row and
  // not over the last panel.
  canvas.area(kLeft, kRight, kBottom, kTop, {0.0, 1.0}, {0.0, 1.0});
  canvas.textSize(1.0);
  canvas.edgeText("t", 7.5, 0.5, page.title);
}

}  // namespace ondrava::plots
