/*
 * Gives densities, their anomalies and specific volumes, with the EOS-80 arithmetic itself left to
 * inline functions in eos80. Scalar routines and array loops run the same inline core, so a change
 * there reaches both. Volumes are reciprocals of densities already rounded to float, and the
 * volume anomaly subtracts a standard-sea-water volume built from the constants below, not from
 * densityState.
 */
#include <cmath>

#include "seawater/array_loop.hpp"
#include "seawater/eos80_terms.hpp"
#include "seawater/seawater.hpp"

namespace ondrava::seawater {

namespace {

// Standard sea water, S = 35, T = 0: the specific volume at the surface and
// the pressure terms of its bulk modulus, in the rounding of the depth tables.
constexpr float kReferenceVolume = 9.72662e-4f;
// With p in bars, K(35,0,p) = 21582.27 + 3.35941·p + 5.032e-5·p². These coefficients and the
// volume above form one set for specificVolumeAnomaly; changing one alone shifts the reference at
// depth.
constexpr float kReferenceModulus = 21582.27f;
constexpr float kReferenceLinearPressure = 3.35941f;
constexpr float kReferenceQuadraticPressure = 5.032e-5f;

// The values of densityState that the array routines give.
[[gnu::always_inline]] inline float inSituDensity(float s, float t, float p) {
  return eos80::densityState(s, t, p).inSituDensity;
}
// Sigma is the float density less 1000, so it has no finer resolution than that density: from 1024
// kg/m³ up, neighbouring values lie 2⁻¹³, about 0.00012 kg/m³, apart.
[[gnu::always_inline]] inline float inSituSigma(float s, float t, float p) {
  return eos80::densityState(s, t, p).sigma;
}
[[gnu::always_inline]] inline float oneAtmosphereSigma(float s, float t) {
  // The one-atmosphere sigma does not depend on pressure, so the zero merely fills the argument.
  return eos80::densityState(s, t, 0.0f).surfaceSigma;
}

}  // namespace

DensityAndModulus secantBulkModulus(float salinity, float temperature, float pressure) {
  return eos80::densityAndModulus(salinity, temperature, pressure);
}

DensityState densityState(float salinity, float temperature, float pressure) {
  return eos80::densityState(salinity, temperature, pressure);
}

float density(float salinity, float temperature, float pressure) {
  return densityState(salinity, temperature, pressure).inSituDensity;
}

namespace {

ONDRAVA_ARRAY_LOOP void densityLoop(std::span<const float> salinity, std::span<const float> temperature,
                                    std::span<const float> pressure, std::span<float> out) {
  forEach<inSituDensity>(out, salinity, temperature, pressure);
}

ONDRAVA_ARRAY_LOOP void sigmaLoop(std::span<const float> salinity, std::span<const float> temperature,
                                  std::span<const float> pressure, std::span<float> out) {
  forEach<inSituSigma>(out, salinity, temperature, pressure);
}

ONDRAVA_ARRAY_LOOP void surfaceSigmaLoop(std::span<const float> salinity, std::span<const float> temperature,
                                         std::span<float> out) {
  forEach<oneAtmosphereSigma>(out, salinity, temperature);
}

}  // namespace

void density(std::span<const float> salinity, std::span<const float> temperature, std::span<const float> pressure,
             std::span<float> out) {
  densityLoop(salinity, temperature, pressure, out);
}

void sigma(std::span<const float> salinity, std::span<const float> temperature, std::span<const float> pressure,
           std::span<float> out) {
  sigmaLoop(salinity, temperature, pressure, out);
}

void surfaceSigma(std::span<const float> salinity, std::span<const float> temperature, std::span<float> out) {
  surfaceSigmaLoop(salinity, temperature, out);
}

SpecificVolumes specificVolumes(float salinity, float temperature, float pressure) {
  const DensityState densities = densityState(salinity, temperature, pressure);
  const float volume = static_cast<float>(1.0 / densities.inSituDensity);
  const float surfaceVolume = static_cast<float>(1.0 / densities.surfaceDensity);
  // The in-situ volume goes to specificVolumeAnomaly twice: zero pressure sets it against
  // v(35,0,0), the real pressure against v(35,0,P).
  return {volume,
          surfaceVolume,
          conventionalVolumeFromSpecificVolume(surfaceVolume),
          specificVolumeAnomaly(volume, 0.0f),
          conventionalVolumeFromSpecificVolume(volume),
          specificVolumeAnomaly(volume, pressure)};
}

float specificVolumeAnomaly(float specificVolume, float pressure) {
  if (pressure == 0.0f) return static_cast<float>(static_cast<double>(specificVolume) - kReferenceVolume);
  const double pb = eos80::barsFromDecibars(pressure);
  const double modulus = kReferenceModulus + (kReferenceLinearPressure + kReferenceQuadraticPressure * pb) * pb;
  // The reference volume is compressed as v0·(1 - p/K). At 1000 dbar, pb = 100 and K ≈ 21918.71,
  // so 9.72662e-4 shrinks to about 9.68224e-4 m³/kg before it is subtracted.
  return static_cast<float>(specificVolume - kReferenceVolume * (1.0 - pb / modulus));
}

// Since v = 1/(1000 + σ), scaling by 10⁶ turns the 0.0009 offset into 900: σ = 25 gives 975.61 -
// 900 = 75.61.
float conventionalVolumeFromSigma(float sigma) { return static_cast<float>(1.0e6 / (sigma + 1000.0) - 900.0); }

float sigmaFromConventionalVolume(float conventionalVolume) {
  return static_cast<float>(1.0e6 / (conventionalVolume + 900.0) - 1000.0);
}

float conventionalVolumeFromSpecificVolume(float specificVolume) {
  // The small difference is formed in double, but 0.0009 keeps its float rounding and v its float
  // spacing of about 5.8e-11. The last digits can therefore differ from those of
  // conventionalVolumeFromSigma.
  return static_cast<float>((specificVolume - static_cast<double>(0.0009f)) * 1.0e6);
}

}  // namespace ondrava::seawater
