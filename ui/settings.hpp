#pragma once

#include "text/fixed_text.hpp"

namespace ondrava::ui {

// The program-wide options. The program fixes them at start-up and hands
// them to every screen; nothing below the program chooses their values.
struct Settings {
  int soundSpeedFormula;          // 1 Chen-Millero, 2 Wilson, 3 from the equation of state
  int glassExpansionCoefficient;  // of thermometer mercury in glass
  int lapseRateFormula;           // 1 Bryden, 2 from the equation of state and the heat capacity
  int mixingMode;                 // 1 proportions as volumes, 2 in per cent
  int mixingWaterMassCount;
  int stationFormat;  // 1 = the ZET layout
  text::FixedText<70> editorProgram;
  int maxLevels;  // horizons of one station
};

}  // namespace ondrava::ui
