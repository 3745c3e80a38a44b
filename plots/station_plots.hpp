#pragma once

#include <span>
#include <string>
#include <vector>

#include "plots/plot_canvas.hpp"
#include "plots/plot_collector.hpp"
#include "stations/temperature_scale.hpp"

namespace ondrava::plots {

enum class Quantity { temperature, salinity, sigmaTheta, frequency };

// What every plot of a run shares.
struct PlotPage {
  std::string title;
  stations::TemperatureScale scale = stations::TemperatureScale::ipts68;  // of the temperatures drawn
};

// Potential temperature against salinity, a line per station, over the
// lines of equal σθ and, where the range reaches it, the freezing point.
void drawTsDiagram(Canvas& canvas, const std::vector<PlotStation>& stations, const PlotPage& page);

// A panel per quantity against pressure, increasing downward.
void drawProfiles(Canvas& canvas, const std::vector<PlotStation>& stations, std::span<const Quantity> quantities,
                  const PlotPage& page);

// The legend of the stations drawn: number and position, platform and
// cycle for Argo profiles; the first ones where there are many.
std::vector<LegendEntry> stationLegend(const std::vector<PlotStation>& stations);

// "ITS-90" or "IPTS-68".
const char* scaleLabel(stations::TemperatureScale scale);

}  // namespace ondrava::plots
