#pragma once

#include "ui/screen.hpp"

namespace ondrava::stations {

// How a run ended.
enum class RunStatus { finished, escaped };

// What a run makes of each station.
enum class RunMode { tableI = 2, tableII = 3, winterConvection = 4 };

// One run over a file of stations: asks for the files, processes station
// after station in the given mode and reports each in the results window.
RunStatus processStations(ui::Screen& screen, RunMode mode);

}  // namespace ondrava::stations
