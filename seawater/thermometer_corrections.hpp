#pragma once

// Reduction corrections of reversing thermometers, °C, to be added to the
// thermometer reading.
// reading: the reading T of the thermometer, °C, within its scale
// auxiliaryReading: the temperature t of the auxiliary thermometer at reading, °C, within its scale
// volume: the volume term Vol of the thermometer, in degrees of its scale, °C, > 0
// glassCoefficient: the expansion coefficient K of the glass, dimensionless, for example 6300
namespace ondrava::seawater {

// Unprotected thermometer.
// waterTemperature: the water temperature Tw at reversal, °C, -2..40
float thermometerCorrectionTG(float reading, float auxiliaryReading, float waterTemperature, float volume,
                              float glassCoefficient);

// Protected thermometer.
float thermometerCorrectionTM(float reading, float auxiliaryReading, float volume, float glassCoefficient);

}  // namespace ondrava::seawater
