/*
 * Fixes the program's default settings at compile time, and stops the build when the number of
 * water masses is out of range.
 */
#pragma once

#include "oceanology/mixing_item.hpp"
#include "ui/settings.hpp"

namespace ondrava::app {

// The values the program is built with.
inline constexpr ui::Settings kSettings{
    .soundSpeedFormula = 1,
    .glassExpansionCoefficient = 6300,
    .lapseRateFormula = 1,
    .mixingMode = 2,
    .mixingWaterMassCount = 2,
    .stationFormat = 1,
    .editorProgram = text::FixedText<70>::fromUtf8("qedit.exe"),
    .maxLevels = 500,
};

// Both ends of the range are allowed.
static_assert(kSettings.mixingWaterMassCount >= 1 && kSettings.mixingWaterMassCount <= oceanology::kMostWaterMasses);

}  // namespace ondrava::app
