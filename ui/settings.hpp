#pragma once

#include "text/fixed_text.hpp"

namespace ondrava::ui {

// The program-wide options, fixed when the program is built.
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

inline constexpr Settings kSettings{
    .soundSpeedFormula = 1,
    .glassExpansionCoefficient = 6300,
    .lapseRateFormula = 1,
    .mixingMode = 2,
    .mixingWaterMassCount = 2,
    .stationFormat = 1,
    .editorProgram = text::FixedText<70>::fromUtf8("qedit.exe"),
    .maxLevels = 500,
};

}  // namespace ondrava::ui
