#pragma once

#include <span>

// The seawater library: the properties of sea water and of the Earth that
// oceanographic work needs, in single precision. Pure functions of numbers;
// the one object, SalinityFromDensity, carries the start of its iteration
// for the caller who owns it. No argument is checked unless said: values
// outside the ranges given go through the formulas as they stand.
//
// Throughout: practical salinity in psu, temperature in °C, sea pressure in
// dbar (0 at the surface), depth in m positive downwards, latitudes in
// degrees.minutes negative south. Routines of (S, T, P) take salinity,
// temperature and pressure in this order; any other order is said.
namespace ondrava::seawater {

// ---- Latitudes and longitudes ----
//
// Latitudes and longitudes are typed and stored as degrees.minutes: the
// integer part is degrees, the fraction minutes divided by 100, so 45.30 is
// 45°30′ and -45.30 is 45°30′ S. Minutes of 60 or more are taken as they
// stand (45.75 is 46.25°). The conversions take any angle.

// Decimal degrees.
// degMin: angle, degrees.minutes
float degreesFromDegMin(float degMin);

// Degrees.minutes.
// degrees: angle, decimal degrees
float degMinFromDegrees(float degrees);

// Radians.
// degrees: angle, decimal degrees
float radiansFromDegrees(float degrees);

// Radians.
// degMin: angle, degrees.minutes
float radiansFromDegMin(float degMin);

// ---- The equation of state ----
//
// The international equation of state of sea water, EOS-80, in single
// precision. No argument is checked: values outside the ranges below give
// what the polynomials give. The routines of (S, T, P) take, in this order:
// salinity: practical salinity, psu, 0..42
// temperature: in-situ temperature, °C, -2..40
// pressure: sea pressure, dbar, 0..10000
// Densities are in kg/m³, specific volumes in m³/kg, conventional specific
// volumes (v - 0.0009)·10⁶ in 10⁻⁶ m³/kg, bulk moduli in bars.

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

// ---- Derivatives of the equation of state ----
//
// Partial derivatives of EOS-80 in-situ density, taken analytically from its
// polynomials, and the coefficients built from them. The derivatives by T and
// S accept any salinity through √|S|; the one by P, and all built on it, uses
// √S and so has no value (NaN) for S < 0. Nothing is checked.
// Every routine takes, in this order:
// salinity: practical salinity, psu, 0..42
// temperature: in-situ temperature, °C, -2..40
// pressure: sea pressure, dbar, 0..10000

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

// ---- Inverses of the equation of state ----
//
// Salinity or temperature from a target in-situ density, by Newton iteration
// on EOS-80. Both stop when a step changes the unknown by no more than the
// tolerance, when the iteration limit is reached, or at once when a step is
// not finite, and return the last iterate (NaN or infinite in the last case)
// with the count of steps taken: 1 to the limit, 1 also for a limit of 0 or
// below. A count below the limit with a finite answer means the tolerance
// was met; a count equal to the limit does not tell whether the last step
// met it.
// Argument order: the known variable first, then the target density, then
// the pressure; not (salinity, temperature, pressure).

// The end of the iteration of SalinityFromDensity::solve.
struct IteratedSalinity {
  float salinity;  // the last iterate, psu
  int iterations;  // steps taken
};

// The end of the iteration of temperatureFromDensity.
struct IteratedTemperature {
  float temperature;  // the last iterate, °C
  int iterations;     // steps taken
};

// Salinity from density with the start carried from call to call: along a
// profile or a series of typed values the previous answer is a close start.
// Each caller that wants the carry owns one object; separate objects never
// disturb each other.
class SalinityFromDensity {
 public:
  // Returns S, psu, at which ρ(S,T,P) is the target density.
  // temperature: in-situ temperature, °C, -2..40
  // targetDensity: in-situ density, kg/m³, 990..1080
  // pressure: sea pressure, dbar, 0..10000
  // tolerance: largest change of S, psu, in a step that ends the iteration
  // iterationLimit: most steps to take
  // The search starts from the previous answer when that was finite and met
  // the tolerance, and otherwise from 25 psu, as in a fresh object.
  IteratedSalinity solve(float temperature, float targetDensity, float pressure, float tolerance, int iterationLimit);

 private:
  static constexpr float kInitialStart = 25.0f;
  float start_ = kInitialStart;
};

// Returns T, °C, at which ρ(S,T,P) is the target density, starting from 15 °C
// on every call.
// salinity: practical salinity, psu, 0..42
// targetDensity: in-situ density, kg/m³, 990..1080
// pressure: sea pressure, dbar, 0..10000
// tolerance: largest change of T, °C, in a step that ends the iteration
// iterationLimit: most steps to take
IteratedTemperature temperatureFromDensity(float salinity, float targetDensity, float pressure, float tolerance,
                                           int iterationLimit);

// ---- Salinity from conductivity ----
//
// Practical salinity (PSS-78), psu, from the conductivity ratio. A ratio of
// 0.0005 or less gives 0, a NaN ratio NaN. Outside the ranges below the
// polynomials are used as they stand.
// Argument order: the ratio first, then temperature and pressure.
// conductivityRatio: R = C(S,T,P)/C(35,15,0), dimensionless; PSS-78 holds where it gives 2..42 psu
// temperature: in-situ temperature, °C, -2..35
// pressure: sea pressure, dbar, 0..10000
float salinityFromConductivity(float conductivityRatio, float temperature, float pressure);

// ---- Freezing point and temperature of maximum density ----
//
// Two characteristic temperatures of sea water, °C.
// Argument order: salinity, then pressure.

// Freezing point (UNESCO 1983). Uses √S, so it has no value for S < 0.
// salinity: practical salinity, psu, 4..40
// pressure: sea pressure, dbar, 0..500
float freezingTemperature(float salinity, float pressure);

// Temperature of maximum density; defined for any salinity.
// salinity: practical salinity, psu, 0..42
// pressure: sea pressure, dbar, 0..10000
float maxDensityTemperature(float salinity, float pressure);

// ---- Specific heat ----
//
// Specific heat of sea water at constant pressure, J/(kg·°C): Millero et al.
// (1973) with the pressure terms of UNESCO 1983. Uses √S, so it has no value
// for S < 0.
// salinity: practical salinity, psu, 0..40
// temperature: in-situ temperature, °C, 0..35
// pressure: sea pressure, dbar, 0..10000
float heatCapacity(float salinity, float temperature, float pressure);

// ---- Adiabatic lapse rate and potential temperature ----
//
// Adiabatic lapse rate of sea water, °C/dbar, and the potential temperature
// integrated from it. Every routine takes, in this order:
// salinity: practical salinity, psu, 0..42
// temperature: in-situ temperature, °C, -2..40
// pressure: sea pressure, dbar, 0..10000

// A routine giving the adiabatic lapse rate at (S, T, P).
using LapseRate = float (*)(float salinity, float temperature, float pressure);

// Bryden (1973) in the form of UNESCO 1983; defined for any salinity.
float adiabaticLapseRateBryden(float salinity, float temperature, float pressure);

// From the equation of state and the specific heat: T·α/(ρ·cp) with the
// absolute temperature and α = -(1/ρ)·∂ρ/∂T. Needs S ≥ 0.
float adiabaticLapseRateEos(float salinity, float temperature, float pressure);

// The formulas by their numbers in the settings.
enum class LapseRateFormula { bryden = 1, equationOfState = 2 };

// The formula of a number in the settings: 2 the equation of state, 1 (or
// any other) Bryden.
LapseRateFormula lapseRateFormulaNumbered(int number);

// The routine of a formula.
LapseRate lapseRateFormula(LapseRateFormula formula);

// Potential temperature θ, °C, at the reference pressure by one fourth-order
// Runge-Kutta step over the whole interval (Fofonoff 1977), calling the lapse
// rate four times. P equal to the reference pressure gives T exactly.
// referencePressure: sea pressure, dbar, 0..10000, above or below P
// lapseRate: the lapse-rate routine to integrate
float potentialTemperature(float salinity, float temperature, float pressure, float referencePressure,
                           LapseRate lapseRate);

// ---- Sound speed ----
//
// Speed of sound in sea water, m/s, by three formulas. Every routine takes, in
// this order:
// salinity: practical salinity, psu, 0..40 (Chen and Millero), 0..42 (the others)
// temperature: in-situ temperature, °C, 0..40 (Chen and Millero), -2..40 (the others)
// pressure: sea pressure, dbar, 0..10000

// Chen and Millero (1977) in the form of UNESCO 1983. Uses √S, so it has no
// value for S < 0.
float soundSpeedChenMillero(float salinity, float temperature, float pressure);

// Wilson (1960), with the pressure in bars; defined for any salinity.
float soundSpeedWilson(float salinity, float temperature, float pressure);

// From the equation of state: √(1/(∂ρ/∂p along an isentrope)), with the
// lapse rate of the equation of state. Needs S ≥ 0.
float soundSpeedEos(float salinity, float temperature, float pressure);

// The formulas by their numbers in the settings.
enum class SoundSpeedFormula { chenMillero = 1, wilson = 2, equationOfState = 3 };

// The formula of a number in the settings: 2 Wilson, 3 the equation of
// state, 1 (or any other) Chen and Millero.
SoundSpeedFormula soundSpeedFormulaNumbered(int number);

// The sound speed by a formula.
float soundSpeed(SoundSpeedFormula formula, float salinity, float temperature, float pressure);

// ---- Gravity, pressure and depth ----
//
// Gravity, and the conversion between sea pressure and depth of UNESCO 1983
// for the standard ocean (S = 35, T = 0 °C). North and south of the same
// magnitude give the same values. Negative pressures and depths are taken
// through the same formulas.
// Argument order: pressure or depth first, then latitude.
// pressure: sea pressure, dbar, 0..10000
// depth: depth, m, positive downwards, 0..10000
// latitude: degrees.minutes, -90..90, negative south

// g, m/s², at a latitude and a pressure.
float gravity(float pressure, float latitude);

// Depth, m.
float depthFromPressure(float pressure, float latitude);

// The end of the iteration of pressureFromDepth.
struct IteratedPressure {
  float pressure;  // the last iterate, dbar
  int iterations;  // steps taken, 1 to the limit (1 also for a limit of 0 or below)
};

// Pressure at a depth, by Newton iteration from 1.01·depth. Stops when a step
// changes the pressure by no more than the tolerance, when the iteration
// limit is reached, or at once when a step is not finite.
// tolerance: largest change of pressure, dbar, in a step that ends the iteration
// iterationLimit: most steps to take
IteratedPressure pressureFromDepth(float depth, float latitude, float tolerance, int iterationLimit);

// ---- The Earth's rotation ----
//
// The Earth's rotation at a latitude.
// latitude: degrees.minutes, -90..90, negative south

// The two parameters of the Coriolis force at a latitude.
struct CoriolisParameters {
  float sine;    // the Coriolis parameter f = 2Ω·sin φ, 1/s, negative south of the equator
  float cosine;  // 2Ω·cos φ, 1/s
};

// f and 2Ω·cos φ, 1/s.
CoriolisParameters coriolisParameters(float latitude);

// β = 2Ω·cos φ / R, 1/(m·s).
float rossbyParameter(float latitude);

// The centrifugal acceleration of the Earth's rotation.
struct CentrifugalAcceleration {
  float total;       // m/s²
  float horizontal;  // its horizontal component, m/s²
  float vertical;    // its vertical component, m/s²
};

// The acceleration and its components, m/s².
CentrifugalAcceleration centrifugalAcceleration(float latitude);

// ---- Scales of ocean dynamics ----
//
// Time and length scales of rotating ocean dynamics. Those built on the
// Coriolis parameter f use its magnitude, so southern latitudes give the same
// values as northern ones; on the equator they have no finite value.
// Arguments:
// latitude: degrees.minutes, -90..90, negative south
// verticalViscosity: vertical eddy viscosity Av, m²/s, > 0
// depth: water depth H, m, ≥ 0

// The inertial period 2π/|f|, s.
float inertialPeriod(float latitude);

// The Ekman layer scale √(2·Av/|f|), m. There is no factor π.
float ekmanDepth(float verticalViscosity, float latitude);

// The speed of long gravity waves √(g·H), m/s, with the surface gravity of
// the latitude. Has no value for H < 0.
float longWaveSpeed(float depth, float latitude);

// The barotropic radius of deformation √(g·H)/|f|, m.
float deformationRadius(float depth, float latitude);

// ---- Distances between stations ----
//
// Distances on the Earth between positions.
// latitude, latitude1, latitude2: degrees.minutes, -90..90, negative south
// longitude1, longitude2: degrees.minutes, -180..180 or 0..360, either way

// The lengths of one degree at a latitude.
struct DegreeLengths {
  float ofLongitude;  // one degree of longitude, m
  float ofLatitude;   // one degree of latitude, m
};

// The lengths of a degree of longitude and of latitude, m.
DegreeLengths degreeLengths(float latitude);

// The distance between two stations, m, in the plane approximation with the
// degree lengths of their mean latitude. The difference of the longitudes is
// taken the short way round, so stations either side of the 180th meridian
// are near each other.
// Argument order: latitude then longitude of the first station, then of the
// second.
float stationDistance(float latitude1, float longitude1, float latitude2, float longitude2);

// ---- Corrections of reversing thermometers ----
//
// Reduction corrections of reversing thermometers, °C, to be added to the
// thermometer reading.
// reading: the reading T of the thermometer, °C, within its scale
// auxiliaryReading: the temperature t of the auxiliary thermometer at reading, °C, within its scale
// volume: the volume term Vol of the thermometer, in degrees of its scale, °C, > 0
// glassCoefficient: the expansion coefficient K of the glass, dimensionless, for example 6300

// Unprotected thermometer.
// waterTemperature: the water temperature Tw at reversal, °C, -2..40
float thermometerCorrectionTG(float reading, float auxiliaryReading, float waterTemperature, float volume,
                              float glassCoefficient);

// Protected thermometer.
float thermometerCorrectionTM(float reading, float auxiliaryReading, float volume, float glassCoefficient);

// ---- Mixing of water masses ----
//
// Densification of sea water when water masses mix at the surface.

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

// ---- Vertical profiles ----
//
// Vertical profiles given level by level.
// x: coordinates of the levels, dbar or m
// y: values at the levels, in any unit
// count: number of levels, the length of x and y

// The slope (y[i+1] - y[i])/(x[i+1] - x[i]) on each of the count - 1
// intervals between levels. Writes nothing for fewer than two levels; two
// levels at the same x give an infinite or NaN slope.
// slopes: out, count - 1 slopes, unit of y per unit of x
void profileDerivative(const float x[], const float y[], int count, float slopes[]);

// Spreads count - 1 interval values back onto count levels: each inner level
// takes the mean of the intervals above and below it, the first level the
// first interval, and the last level the value of the one above it (so with
// two levels both take the single interval value). Writes nothing for fewer
// than two levels.
// intervals: count - 1 values on the intervals, in any unit
// levels: out, count values at the levels, in the unit of the intervals
void levelsFromMidpoints(const float intervals[], int count, float levels[]);

// ---- Arrays ----
//
// The routines above over arrays of values, for callers with whole profiles:
// element i of out is what the routine of the same name gives for element i
// of the inputs, to the bit (NaN for NaN). Every input holds at least as many
// elements as out; out may be one of the inputs. Where the element routine
// takes a formula, a latitude or a reference pressure, one is taken for the
// whole array.

// ρ(S,T,P), kg/m³, of density.
void density(std::span<const float> salinity, std::span<const float> temperature, std::span<const float> pressure,
             std::span<float> out);

// σ(S,T,P), kg/m³, the sigma of densityState.
void sigma(std::span<const float> salinity, std::span<const float> temperature, std::span<const float> pressure,
           std::span<float> out);

// σ(S,T,0), kg/m³, the surfaceSigma of densityState.
void surfaceSigma(std::span<const float> salinity, std::span<const float> temperature, std::span<float> out);

// θ, °C, of potentialTemperature with the lapse rate of a formula.
void potentialTemperature(std::span<const float> salinity, std::span<const float> temperature,
                          std::span<const float> pressure, float referencePressure, LapseRateFormula formula,
                          std::span<float> out);

// The adiabatic lapse rate, °C/dbar, by a formula.
void adiabaticLapseRate(LapseRateFormula formula, std::span<const float> salinity, std::span<const float> temperature,
                        std::span<const float> pressure, std::span<float> out);

// The sound speed, m/s, by a formula.
void soundSpeed(SoundSpeedFormula formula, std::span<const float> salinity, std::span<const float> temperature,
                std::span<const float> pressure, std::span<float> out);

// cp, J/(kg·°C), of heatCapacity.
void heatCapacity(std::span<const float> salinity, std::span<const float> temperature, std::span<const float> pressure,
                  std::span<float> out);

// The freezing point, °C, of freezingTemperature.
void freezingTemperature(std::span<const float> salinity, std::span<const float> pressure, std::span<float> out);

// Depth, m, of depthFromPressure at one latitude.
void depthFromPressure(std::span<const float> pressure, float latitude, std::span<float> out);

// Practical salinity, psu, of salinityFromConductivity.
void salinityFromConductivity(std::span<const float> conductivityRatio, std::span<const float> temperature,
                              std::span<const float> pressure, std::span<float> out);

}  // namespace ondrava::seawater
