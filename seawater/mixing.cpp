#include "seawater/mixing.hpp"

#include <cmath>

#include "seawater/equation_of_state.hpp"

namespace ondrava::seawater {

namespace {

float surfaceSpecificVolume(float salinity, float temperature) {
  return specificVolumes(salinity, temperature, 0.0f).specificVolume;
}

constexpr float kPercentTolerance = 1e-4f;

// Adds to a single-precision sum.
void accumulate(float& sum, double value) { sum = static_cast<float>(sum + value); }

}  // namespace

void mixingDensification(int mode, int count, const float temperatures[], const float salinities[],
                         const float shares[], float& volumeChange, float& densityChange, int& error) {
  error = kMixingDone;
  if (mode != kMixingByVolume && mode != kMixingByPercentage) {
    error = kMixingUnknownMode;
    return;
  }
  float weights = 0.0f;
  float weightedTemperature = 0.0f;
  float weightedSalinity = 0.0f;
  float weightedVolume = 0.0f;
  for (int i = 0; i < count; ++i) {
    const float volume = surfaceSpecificVolume(salinities[i], temperatures[i]);
    // Volumes become masses; percentages are already weights.
    const double weight =
        mode == kMixingByVolume ? static_cast<float>(static_cast<double>(shares[i]) / volume) : shares[i];
    accumulate(weights, weight);
    accumulate(weightedTemperature, weight * temperatures[i]);
    accumulate(weightedSalinity, weight * salinities[i]);
    accumulate(weightedVolume, weight * volume);
  }
  // Typed percentages that make 100 in decimal may miss it by a rounding
  // step in single precision, so the sum is compared within a tolerance.
  if (mode == kMixingByPercentage && std::fabs(weights - 100.0f) > kPercentTolerance * 100.0f) {
    error = kMixingPercentagesNot100;
    return;
  }
  const double total = weights;
  const float mixedTemperature = static_cast<float>(weightedTemperature / total);
  const float mixedSalinity = static_cast<float>(weightedSalinity / total);
  const double meanVolume = static_cast<float>(weightedVolume / total);
  const double mixedVolume = surfaceSpecificVolume(mixedSalinity, mixedTemperature);
  volumeChange = static_cast<float>(mixedVolume - meanVolume);
  densityChange = static_cast<float>(1.0 / mixedVolume - 1.0 / meanVolume);
}

}  // namespace ondrava::seawater
