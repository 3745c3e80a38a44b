#pragma once

// Reduction corrections of reversing thermometers, °C, to be added to the
// thermometer reading T. K is the expansion coefficient of the glass (for
// example 6300), Vol the volume term of the thermometer, t the temperature of
// the auxiliary thermometer at reading.
namespace ondrava::seawater {

// Unprotected thermometer; Tw is the water temperature at reversal.
float thermometerCorrectionTG(float reading, float auxiliaryReading, float waterTemperature, float volume,
                              float glassCoefficient);

// Protected thermometer.
float thermometerCorrectionTM(float reading, float auxiliaryReading, float volume, float glassCoefficient);

}  // namespace ondrava::seawater
