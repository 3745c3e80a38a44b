#pragma once

// Partial derivatives of EOS-80 in-situ density, taken analytically from its
// polynomials, and the coefficients built from them. The derivatives by T and
// S accept any salinity through √|S|; the one by P, and all built on it, uses
// √S and so has no value (NaN) for S < 0. Nothing is checked.
// Every routine takes, in this order:
// salinity: practical salinity, psu, 0..42
// temperature: in-situ temperature, °C, -2..40
// pressure: sea pressure, dbar, 0..10000
namespace ondrava::seawater {

// ∂ρ/∂T at constant S and P, kg/(m³·°C).
float densityDerivativeT(float salinity, float temperature, float pressure);

// ∂ρ/∂S at constant T and P, kg/(m³·psu).
float densityDerivativeS(float salinity, float temperature, float pressure);

// ∂ρ/∂P at constant S and T, kg/(m³·dbar).
float densityDerivativeP(float salinity, float temperature, float pressure);

// (1/ρ)·∂ρ/∂T, 1/°C. Keeps the sign of ∂ρ/∂T: negative wherever density
// falls as temperature rises.
float thermalExpansion(float salinity, float temperature, float pressure);

// (1/ρ)·∂ρ/∂S, 1/psu.
float halineContraction(float salinity, float temperature, float pressure);

// (1/ρ)·∂ρ/∂P, 1/dbar.
float isothermalCompressibility(float salinity, float temperature, float pressure);

// (∂ρ/∂T)/(∂ρ/∂S), psu/°C.
float thermohalineDerivative(float salinity, float temperature, float pressure);

// ∂v/∂T = -(∂ρ/∂T)/ρ², m³/(kg·°C).
float specificVolumeDerivativeT(float salinity, float temperature, float pressure);

// ∂v/∂S = -(∂ρ/∂S)/ρ², m³/(kg·psu).
float specificVolumeDerivativeS(float salinity, float temperature, float pressure);

// ∂v/∂P = -(∂ρ/∂P)/ρ², m³/(kg·dbar).
float specificVolumeDerivativeP(float salinity, float temperature, float pressure);

}  // namespace ondrava::seawater
