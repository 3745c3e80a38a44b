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

// Mixes water masses and gives the changes against the weighted mean of the
// parts. On an error the two changes are left as they were.
// Argument order: temperatures before salinities, not (S, T, P).
// mode: kMixingByVolume or kMixingByPercentage
// count: number of water masses, ≥ 1, the length of each array
// temperatures: in-situ temperatures, °C, -2..40
// salinities: practical salinities, psu, 0..42
// shares: volumes in any one unit, > 0, or percentages summing to 100
// volumeChange: out, change of specific volume, m³/kg, negative when the mixture contracts
// densityChange: out, change of density, kg/m³, positive when it densifies
// error: out, kMixingDone or one of the error codes above
void mixingDensification(int mode, int count, const float temperatures[], const float salinities[],
                         const float shares[], float& volumeChange, float& densityChange, int& error);

}  // namespace ondrava::seawater
