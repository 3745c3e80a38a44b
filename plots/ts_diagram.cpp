/*
 * Draws potential temperature against salinity for all stations on top of computed reference
 * lines. The data give the axis ranges, which are widened and rounded before anything is drawn,
 * since the isopycnals and the freezing line are sampled across those final ranges. Temperatures
 * stay on the page's scale for plotting and are converted to IPTS-68 only for the seawater
 * formulas.
 */
#include <cmath>

#include "plots/station_plots.hpp"
#include "seawater/seawater.hpp"

namespace ondrava::plots {
namespace {

using stations::TemperatureScale;

// Points along each isopycnal and the freezing line.
constexpr int kSamples = 120;

// The program's equation of state takes temperatures on IPTS-68.
float formulaTemperature(double t, TemperatureScale scale) {
  return scale == TemperatureScale::its90 ? stations::ipts68FromIts90(static_cast<float>(t)) : static_cast<float>(t);
}

// Pressure is zero because potential temperature is referred to the surface.
double sigmaTheta(double salinity, double theta, TemperatureScale scale) {
  return seawater::densityState(static_cast<float>(salinity), formulaTemperature(theta, scale), 0.0f).sigma;
}

// The σθ isopycnals over the plotted range, a label each where it leaves the range.
void drawIsopycnals(Canvas& canvas, Range s, Range t, TemperatureScale scale) {
  // The four corners of the plot stand for its whole span of density; they decide which levels are
  // drawn.
  Range sigma;
  for (const double salinity : {s.low, s.high}) {
    for (const double theta : {t.low, t.high}) {
      const float corner = static_cast<float>(sigmaTheta(salinity, theta, scale));
      include(sigma, {&corner, 1});
    }
  }
  if (sigma.empty()) return;
  const Step step = stepFor(sigma, 6);
  std::vector<float> salinities, thetas;
  // Levels are whole multiples of the step: from 20.3 with a step of 0.5, n starts at 41 and the
  // first level is 20.5. Multiplying by n avoids the rounding error that repeated adding would
  // build up.
  for (double n = std::ceil(sigma.low / step.size); n * step.size <= sigma.high; ++n) {
    const double level = n * step.size;
    seawater::SalinityFromDensity solver;
    salinities.clear();
    thetas.clear();
    for (int i = 0; i <= kSamples; ++i) {
      const double theta = t.low + (t.high - t.low) * i / kSamples;
      // Each isopycnal is traced by temperature: the solver finds the salinity that gives this
      // density at the surface. The result may lie outside the salinity axis.
      const float salinity =
          solver.solve(formulaTemperature(theta, scale), static_cast<float>(1000.0 + level), 0.0f, 1e-5f, 50).salinity;
      salinities.push_back(salinity);
      thetas.push_back(static_cast<float>(theta));
    }
    canvas.line(salinities, thetas, Ink::isopycnal, 0.8);
    // The label at the line's last point inside the range, on the top or the right edge.
    int last = -1;
    // Temperature rises with i, so the last sample inside the salinity range is the warmest one.
    for (int i = 0; i <= kSamples; ++i) {
      if (salinities[i] >= s.low && salinities[i] <= s.high) last = i;
    }
    if (last < 0) continue;
    const std::string label = labelNumber(level, step.decimals);
    // A line still inside at the final sample leaves through the top edge, so its label sits just
    // below that edge. Otherwise the label goes by the right edge, at the temperature of the last
    // inside point.
    if (last == kSamples) {
      canvas.text(salinities[last] - 0.005 * (s.high - s.low), t.high - 0.03 * (t.high - t.low), 1.0, 0.0, 1.0, label,
                  Ink::isopycnal);
    } else {
      canvas.text(s.high - 0.01 * (s.high - s.low), thetas[last], 1.0, 0.0, 1.0, label, Ink::isopycnal);
    }
  }
}

// The surface freezing point across the salinities, where the range
// reaches it; false where it does not.
bool drawFreezingLine(Canvas& canvas, Range s, Range t, TemperatureScale scale) {
  const auto freezing = [&](double salinity) {
    // The margin and rounding can push the axis below zero salinity; such points take the freezing
    // point of fresh water.
    const float t68 = seawater::freezingTemperature(static_cast<float>(std::max(salinity, 0.0)), 0.0f);
    return scale == TemperatureScale::its90 ? stations::its90FromIpts68(t68) : t68;
  };
  // The freezing point falls as salinity rises, so it is highest at the low end. If even that is
  // below the plot, so is the whole line.
  if (freezing(s.low) < t.low) return false;
  std::vector<float> salinities, temperatures;
  for (int i = 0; i <= kSamples; ++i) {
    const double salinity = s.low + (s.high - s.low) * i / kSamples;
    salinities.push_back(static_cast<float>(salinity));
    temperatures.push_back(freezing(salinity));
  }
  canvas.line(salinities, temperatures, Ink::freezing, 1.2);
  return true;
}

}  // namespace

void drawTsDiagram(Canvas& canvas, const std::vector<PlotStation>& stations, const PlotPage& page) {
  Range s, t;
  for (const PlotStation& station : stations) {
    include(s, station.salinity);
    include(t, station.potentialTemperature);
  }
  // A little room, so that no station ends on the frame.
  for (Range* range : {&s, &t}) {
    // Salinities from 34 to 35 become 33.98 to 35.02. The steps are chosen after this, so the
    // rounded axes include the margin.
    const double room = 0.02 * (range->high - range->low);
    *range = {range->low - room, range->high + room};
  }
  const Step sStep = stepFor(s, 4), tStep = stepFor(t, 6);
  s = roundedOut(s, sStep);
  t = roundedOut(t, tStep);
  canvas.area(0.10, 0.60, 0.11, 0.90, s, t);
  // Reference lines are drawn before the stations so that the data lie over them.
  drawIsopycnals(canvas, s, t, page.scale);
  const bool freezing = drawFreezingLine(canvas, s, t, page.scale);
  for (std::size_t i = 0; i < stations.size(); ++i) {
    canvas.stationLine(stations[i].salinity, stations[i].potentialTemperature, static_cast<int>(i));
  }
  canvas.frame(sStep, tStep, false, true, true);
  canvas.edgeText("b", 3.0, 0.5, "Salinity S (psu)");
  canvas.edgeText("l", 4.5, 0.5, std::string("Potential temperature θ (°C, ") + scaleLabel(page.scale) + ")");
  canvas.edgeText("t", 1.5, 0.5, page.title);
  std::vector<LegendEntry> legend = stationLegend(stations);
  legend.push_back({Ink::isopycnal, "σθ (kg/m³)"});
  // The entry depends on the line having been drawn, so the legend names no line that is absent
  // from the plot.
  if (freezing) legend.push_back({Ink::freezing, "freezing point"});
  canvas.legend(legend);
}

}  // namespace ondrava::plots
