/*
 * Mixes water masses at zero pressure and compares the specific volume of the mixture with the
 * weighted mean of its parts. One pass gathers the sums of weight, temperature, salinity and
 * volume. Their quotients give the mixed state, whose volume comes from the same equation of state
 * as the parts. A refused input ends with its status and NaN changes.
 */
#include <cmath>
#include <limits>

#include "seawater/seawater.hpp"

namespace ondrava::seawater {

namespace {

float surfaceSpecificVolume(float salinity, float temperature) {
  return specificVolumes(salinity, temperature, 0.0f).specificVolume;
}

// Relative to 100, so a sum may miss it by about 0.01: 99.995 passes, 99.98 is refused.
constexpr float kPercentTolerance = 1e-4f;

constexpr MixingResult failed(MixingStatus status) {
  return {status, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
}

// Adds to a single-precision sum.
void accumulate(float& sum, double value) { sum = static_cast<float>(sum + value); }

}  // namespace

MixingMode mixingModeNumbered(int number) { return static_cast<MixingMode>(number); }

MixingResult mixingDensification(MixingMode mode, int count, const float temperatures[], const float salinities[],
                                 const float shares[]) {
  // Refused before the arrays are read, since the loop below takes whatever is not byVolume as
  // percentages.
  if (mode != MixingMode::byVolume && mode != MixingMode::byPercentage) return failed(MixingStatus::unknownMode);
  float weights = 0.0f;
  float weightedTemperature = 0.0f;
  float weightedSalinity = 0.0f;
  float weightedVolume = 0.0f;
  for (int i = 0; i < count; ++i) {
    const float volume = surfaceSpecificVolume(salinities[i], temperatures[i]);
    // Volumes become masses; percentages are already weights.
    const double weight =
        mode == MixingMode::byVolume ? static_cast<float>(static_cast<double>(shares[i]) / volume) : shares[i];
    accumulate(weights, weight);
    accumulate(weightedTemperature, weight * temperatures[i]);
    accumulate(weightedSalinity, weight * salinities[i]);
    accumulate(weightedVolume, weight * volume);
  }
  // Typed percentages that make 100 in decimal may miss it by a rounding
  // step in single precision, so the sum is compared within a tolerance.
  if (mode == MixingMode::byPercentage && std::fabs(weights - 100.0f) > kPercentTolerance * 100.0f) {
    return failed(MixingStatus::percentagesNot100);
  }
  // Dividing by the actual sum, not by 100, keeps the means true when the percentages add to
  // 99.995.
  const double total = weights;
  const float mixedTemperature = static_cast<float>(weightedTemperature / total);
  const float mixedSalinity = static_cast<float>(weightedSalinity / total);
  const double meanVolume = static_cast<float>(weightedVolume / total);
  const double mixedVolume = surfaceSpecificVolume(mixedSalinity, mixedTemperature);
  // The density change is against the reciprocal of the mean volume, not a mean of densities:
  // 0.000973 mixed against 0.000974 mean gives -1e-6 m³/kg and about +1.055 kg/m³.
  return {MixingStatus::done, static_cast<float>(mixedVolume - meanVolume),
          static_cast<float>(1.0 / mixedVolume - 1.0 / meanVolume)};
}

}  // namespace ondrava::seawater
