#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "batch/station_command.hpp"
#include "batch/station_steps.hpp"
#include "plots/plot_collector.hpp"
#include "plots/station_plots.hpp"

namespace ondrava::batch {

enum class PlotKind { ts, profiles };

// A plot of a file of stations, from the command line.
struct PlotCommand {
  PlotKind kind = PlotKind::ts;
  StationCommand stations;  // the input and how to read it; its output is the plot's file
  plots::StationSelection selection;
  std::string title;  // empty: the kind of plot and the input's name
  // Width and height, pixels for PNG, points otherwise; none: 800 x 600,
  // 1000 x 700 for the profiles' panels.
  std::optional<std::pair<int, int>> size;
  std::vector<plots::Quantity> quantities = {plots::Quantity::temperature, plots::Quantity::salinity,
                                             plots::Quantity::sigmaTheta, plots::Quantity::frequency};
};

// The stations of the command's opened input (openStations) as tables I
// and II hold them; the exit status of the run, with its messages, as the
// station command would end it.
int readPlotStations(const PlotCommand& command, OpenedStations& opened, std::ostream& messages,
                     std::vector<plots::PlotStation>& stations);

// Runs the command, writing its messages to `messages`; returns the exit
// status: that of the station command for the input, 1 when there is
// nothing to plot, 3 when the plot cannot be written.
int runPlotCommand(const PlotCommand& command, std::ostream& messages);

}  // namespace ondrava::batch
