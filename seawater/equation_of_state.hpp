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

// The one-atmosphere density ρ(S,T,0) and the secant bulk modulus K(S,T,P).
// A negative salinity is taken through √|S|. At P = 0 exactly, K is the
// one-atmosphere modulus and the pressure terms are never evaluated.
// surfaceDensity: out, ρ(S,T,0), kg/m³
// bulkModulus: out, K(S,T,P), bars
void secantBulkModulus(float salinity, float temperature, float pressure, float& surfaceDensity, float& bulkModulus);

// In-situ density ρ(S,T,P), kg/m³. At P = 0 exactly the in-situ values are
// copies of the surface values.
// surfaceDensity: out, ρ(S,T,0), kg/m³
// surfaceSigma: out, σ(S,T,0) = ρ(S,T,0) - 1000, kg/m³
// sigma: out, σ(S,T,P) = ρ(S,T,P) - 1000, kg/m³
float density(float salinity, float temperature, float pressure, float& surfaceDensity, float& surfaceSigma,
              float& sigma);

// In-situ density ρ(S,T,P) alone, kg/m³.
float density(float salinity, float temperature, float pressure);

// Specific volume v = 1/ρ(S,T,P), m³/kg.
// surfaceVolume: out, 1/ρ(S,T,0), m³/kg
// surfaceConventionalVolume: out, the conventional specific volume of 1/ρ(S,T,0)
// surfaceReferenceAnomaly: out, v - v(35,0,0), m³/kg
// conventionalVolume: out, the conventional specific volume of v
// anomaly: out, the specific volume anomaly δ = v - v(35,0,P), m³/kg
float specificVolume(float salinity, float temperature, float pressure, float& surfaceVolume,
                     float& surfaceConventionalVolume, float& surfaceReferenceAnomaly, float& conventionalVolume,
                     float& anomaly);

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
