#pragma once

// Densification of sea water when water masses mix at the surface.
namespace ondrava::seawater {

// How the shares of the water masses are given, by their numbers in the
// settings.
enum class MixingMode {
  byVolume = 1,      // shares are volumes
  byPercentage = 2,  // shares are percentages summing to 100
};

// The mode of a number in the settings. A number of neither mode stays a
// mode of no name, which mixingDensification refuses.
MixingMode mixingModeNumbered(int number);

// How a mixing ended; the numbers are its published error codes.
enum class MixingStatus {
  done = 0,
  unknownMode = 1,
  percentagesNot100 = 2,
};

struct MixingResult {
  MixingStatus status;
  float volumeChange;   // change of specific volume, m³/kg, negative when the mixture contracts; NaN on an error
  float densityChange;  // change of density, kg/m³, positive when it densifies; NaN on an error
};

// Mixes water masses and gives the changes against the weighted mean of the
// parts.
// Argument order: temperatures before salinities, not (S, T, P).
// mode: how the shares are given
// count: number of water masses, ≥ 1, the length of each array
// temperatures: in-situ temperatures, °C, -2..40
// salinities: practical salinities, psu, 0..42
// shares: volumes in any one unit, > 0, or percentages summing to 100
MixingResult mixingDensification(MixingMode mode, int count, const float temperatures[], const float salinities[],
                                 const float shares[]);

}  // namespace ondrava::seawater
