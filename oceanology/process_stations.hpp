#pragma once

#include "stations/station.hpp"
#include "stations/station_processor.hpp"
#include "ui/screen.hpp"

namespace ondrava::oceanology {

// How a run ended.
enum class RunStatus { finished, escaped };

// One run over a file of stations: asks for the files and whether the file
// gives depths or pressures, processes station after station in the given
// mode in the layout of the settings, and reports each in the results
// window. The session keeps the header and the answers for the next run.
RunStatus processStations(ui::Screen& screen, stations::RunMode mode, stations::StationSession& session);

}  // namespace ondrava::oceanology
