#pragma once

// The international equation of state of sea water, EOS-80, in single
// precision. S in practical salinity units, T in °C, P sea pressure in
// decibars (0 at the surface), densities in kg/m³, specific volumes in m³/kg,
// bulk moduli in bars. No argument is checked: values outside the
// oceanographic range give what the polynomials give.
namespace ondrava::seawater {

// The one-atmosphere density ρ(S,T,0) and the secant bulk modulus K(S,T,P).
// A negative salinity is taken through √|S|. At P = 0 exactly, K is the
// one-atmosphere modulus and the pressure terms are never evaluated.
void secantBulkModulus(float salinity, float temperature, float pressure, float& surfaceDensity, float& bulkModulus);

// In-situ density ρ(S,T,P). Also gives ρ(S,T,0), σ(S,T,0) = ρ(S,T,0) - 1000
// and σ(S,T,P) = ρ(S,T,P) - 1000. At P = 0 exactly the in-situ values are
// copies of the surface values.
float density(float salinity, float temperature, float pressure, float& surfaceDensity, float& surfaceSigma,
              float& sigma);

// In-situ density ρ(S,T,P) alone.
float density(float salinity, float temperature, float pressure);

// Specific volume v = 1/ρ(S,T,P). Also gives the surface specific volume
// 1/ρ(S,T,0) and its conventional specific volume, v - v(35,0,0), the
// conventional specific volume of v, and the specific volume anomaly
// δ = v - v(35,0,P).
float specificVolume(float salinity, float temperature, float pressure, float& surfaceVolume,
                     float& surfaceConventionalVolume, float& surfaceReferenceAnomaly, float& conventionalVolume,
                     float& anomaly);

// δ = v - v(35,0,P) for a specific volume v at pressure P.
float specificVolumeAnomaly(float specificVolume, float pressure);

// Conventional specific volume (v - 0.0009)·10⁶ from σ = ρ - 1000.
float conventionalVolumeFromSigma(float sigma);

// σ = ρ - 1000 from a conventional specific volume; the inverse of the above.
float sigmaFromConventionalVolume(float conventionalVolume);

// Conventional specific volume (v - 0.0009)·10⁶ of a specific volume v.
float conventionalVolumeFromSpecificVolume(float specificVolume);

}  // namespace ondrava::seawater
