#pragma once

#include "ui/screen.hpp"

namespace ondrava::stations {

// Status of a run.
inline constexpr int kRunFinished = 0;
inline constexpr int kRunEscaped = 1;

// Modes of a run.
inline constexpr int kTableI = 2;
inline constexpr int kTableII = 3;
inline constexpr int kWinterConvection = 4;

// One run over a file of stations: asks for the files, processes station
// after station in the given mode and reports each in the results window.
int processStations(ui::Screen& screen, int mode);

}  // namespace ondrava::stations
