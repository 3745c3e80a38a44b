#pragma once

// The international equation of state of sea water, EOS-80, in single
// precision. No argument is checked: values outside the ranges below give
// what the polynomials give. The routines of (S, T, P) take, in this order:
// salinity: practical salinity, psu, 0..42
// temperature: in-situ temperature, °C, -2..40
// pressure: sea pressure, dbar, 0..10000
// Densities are in kg/m³, specific volumes in m³/kg, conventional specific
// volumes (v - 0.0009)·10⁶ in 10⁻⁶ m³/kg, bulk moduli in bars.
namespace ondrava::seawater {

// The one-atmosphere density and the secant bulk modulus of secantBulkModulus.
struct DensityAndModulus {
  float surfaceDensity;  // ρ(S,T,0), kg/m³
  float bulkModulus;     // K(S,T,P), bars
};

// The one-atmosphere density ρ(S,T,0) and the secant bulk modulus K(S,T,P).
// A negative salinity is taken through √|S|. At P = 0 exactly, K is the
// one-atmosphere modulus and the pressure terms are never evaluated.
DensityAndModulus secantBulkModulus(float salinity, float temperature, float pressure);

// The densities of densityState.
struct DensityState {
  float inSituDensity;   // ρ(S,T,P), kg/m³
  float surfaceDensity;  // ρ(S,T,0), kg/m³
  float surfaceSigma;    // σ(S,T,0) = ρ(S,T,0) - 1000, kg/m³
  float sigma;           // σ(S,T,P) = ρ(S,T,P) - 1000, kg/m³
};

// In-situ density ρ(S,T,P) and the values built with it. At P = 0 exactly
// the in-situ values are copies of the surface values.
DensityState densityState(float salinity, float temperature, float pressure);

// In-situ density ρ(S,T,P) alone, kg/m³.
float density(float salinity, float temperature, float pressure);

// The volumes of specificVolumes.
struct SpecificVolumes {
  float specificVolume;             // v = 1/ρ(S,T,P), m³/kg
  float surfaceVolume;              // 1/ρ(S,T,0), m³/kg
  float surfaceConventionalVolume;  // the conventional specific volume of 1/ρ(S,T,0), 10⁻⁶ m³/kg
  float surfaceReferenceAnomaly;    // v - v(35,0,0), m³/kg
  float conventionalVolume;         // the conventional specific volume of v, 10⁻⁶ m³/kg
  float anomaly;                    // the specific volume anomaly δ = v - v(35,0,P), m³/kg
};

// Specific volume v = 1/ρ(S,T,P) and the volumes built with it.
SpecificVolumes specificVolumes(float salinity, float temperature, float pressure);

// δ = v - v(35,0,P), m³/kg.
// Argument order: the specific volume, then the pressure.
// specificVolume: v, m³/kg, 0.00092..0.00101
// pressure: sea pressure, dbar, 0..10000
float specificVolumeAnomaly(float specificVolume, float pressure);

// Conventional specific volume (v - 0.0009)·10⁶, 10⁻⁶ m³/kg.
// sigma: density anomaly σ = ρ - 1000, kg/m³, -10..80
float conventionalVolumeFromSigma(float sigma);

// σ = ρ - 1000, kg/m³; the inverse of the above.
// conventionalVolume: (v - 0.0009)·10⁶, 10⁻⁶ m³/kg, 25..110
float sigmaFromConventionalVolume(float conventionalVolume);

// Conventional specific volume (v - 0.0009)·10⁶, 10⁻⁶ m³/kg.
// specificVolume: v, m³/kg, 0.00092..0.00101
float conventionalVolumeFromSpecificVolume(float specificVolume);

}  // namespace ondrava::seawater
