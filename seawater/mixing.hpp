#pragma once

// Densification of sea water when water masses mix at the surface.
namespace ondrava::seawater {

// How the shares of the water masses are given.
inline constexpr int kMixingByVolume = 1;      // shares are volumes
inline constexpr int kMixingByPercentage = 2;  // shares are percentages summing to 100

// Error codes of mixingDensification.
inline constexpr int kMixingDone = 0;
inline constexpr int kMixingUnknownMode = 1;
inline constexpr int kMixingPercentagesNot100 = 2;

// Mixes `count` water masses of temperatures (°C), salinities (psu) and
// shares, and gives the change of specific volume (m³/kg, negative when the
// mixture contracts) and of density (kg/m³, positive when it densifies)
// against the weighted mean of the parts. On an error the two changes are
// left as they were.
void mixingDensification(int mode, int count, const float temperatures[], const float salinities[],
                         const float shares[], float& volumeChange, float& densityChange, int& error);

}  // namespace ondrava::seawater
