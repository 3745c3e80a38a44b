/*
 * Pairs published values of the sea water formulas with the calls that reproduce them, in one
 * table of rows per topic. A row holds a captureless lambda instead of a computed number, so the
 * tables are compile-time constants and a row's value is worked out when a caller invokes its
 * function. The helpers fix the tolerances, limits and inputs that several rows share, and they
 * keep no state from one row to the next. Callers get the rows either joined in one array or topic
 * by topic, in both cases as a view of constants that last as long as the program.
 */
#include "self_test/check_values.hpp"

#include <algorithm>
#include <array>
#include <iterator>

#include "seawater/seawater.hpp"

namespace ondrava::self_test {

namespace {

using namespace seawater;

// Three single-precision steps of a density near 1024-2048 kg/m3.
constexpr double kDensitySteps = 3 * 1.220703125e-4;

// Some rows are held within less than their digits would allow, mostly to
// half a unit of the last digit where three steps of a float are more: to
// what the library has been shown to give, so that a change of a last bit
// shows. The densities and volumes of the EOS-80 table, in kg/m3 and cm3/g:
constexpr double kTableDensity = 2.5e-4;
// Just above 9.77e-4 m3/kg a float moves in steps of 2^-33 = 1.16e-10, which become 1.16e-7 once
// volumeInCm3PerG has multiplied by 1000, so this is about two steps. A tolerance is in the unit
// of the row's published value: a row that stays in m3/kg would need one 1000 times smaller.
constexpr double kTableVolume = 2.5e-7;
// Latitudes, degrees, and gravity, m/s2, within about a step of a float.
constexpr double kLatitude = 4e-6;
// Between 8 and 16 a float moves in steps of 9.5e-7. Half a step is 4.8e-7, so the float nearest
// to the published gravity passes, and its neighbour passes only if the published value lies
// almost midway between the two. For the latitudes above, the step between 32 and 64 is 3.8e-6,
// just under their tolerance.
constexpr double kGravity = 5e-7;

// The iterations with the tolerances and limits of the Oceanology items.

IteratedSalinity salinityFromDensityOnce() { return SalinityFromDensity().solve(0, 1028.106f, 0, 0.001f, 10); }

// The second of two identical calls starts from the answer of the first.
int salinityFromDensityRepeatedIterations() {
  // One solver has to serve both calls, since the first answer is carried in it. With a new solver
  // for each call, as in salinityFromDensityOnce, the count would be 3 again and not the 1 that
  // the row expects. It is a local, so the count does not depend on which rows were computed
  // before or how often.
  SalinityFromDensity solver;
  // Called for its effect on the solver alone; the answer is dropped. The arguments have to stay
  // the same as in the next call, or the start is no longer within the tolerance of the solution.
  solver.solve(0, 1028.106f, 0, 0.001f, 10);
  return solver.solve(0, 1028.106f, 0, 0.001f, 10).iterations;
}

// This name hides the library's function of the same name, which the using directive makes visible
// only further out. The call inside therefore has to be qualified: without the namespace it would
// find just this one-argument helper and not compile. The same holds for pressureFromDepth below.
IteratedTemperature temperatureFromDensity(float target) {
  // Salinity 35 and pressure 0 are fixed, so the rows vary the target alone. The tolerance and the
  // limit also stand as text in the inputs of the rows, and nothing ties that text to these
  // numbers: change both together. The row for 1030 kg/m3, a density out of reach at S = 35,
  // expects the limit itself, 10, as its count.
  return seawater::temperatureFromDensity(35, target, 0, 0.001f, 10);
}

// The latitude is in degrees.minutes, so 45.30f means 45.5 degrees. The rows show how the count
// grows with the depth: 1 iteration for 0 m, 2 for 1000 m and 3 for 9712.653 m. That last depth is
// the one published for 10000 dbar at the same latitude, so its row closes the circle from
// pressure to depth and back.
IteratedPressure pressureFromDepth(float depth, float latitude) {
  return seawater::pressureFromDepth(depth, latitude, 0.01f, 10);
}

// Two masses of T 20 and 0 °C at S 35, in the given mode and shares.
MixingResult mixTwo(MixingMode mode, float share1, float share2) {
  // An index stands for the same water mass in all three arrays. The salinities are equal, so the
  // changes of volume and density in the rows come from the temperatures alone.
  const float temperatures[] = {20, 0};
  const float salinities[] = {35, 35};
  // The shares go to the library as given, without scaling them to 100. The row with 50 and 40
  // relies on this: their sum of 90 has to arrive there to produce its status.
  const float shares[] = {share1, share2};
  // The count is a separate argument and has to match the length of the arrays, which are passed
  // without one.
  return mixingDensification(mode, 2, temperatures, salinities, shares);
}

// A status as its published error code.
constexpr int errorCode(MixingStatus status) { return static_cast<int>(status); }

// Specific volume in cm³/g, the unit of the EOS-80 table (V·10³ in m³/kg).
double volumeInCm3PerG(float s, float t, float p) {
  // One m3/kg is 1e6 cm3 per 1e3 g, hence the factor 1000. The product is formed in double, so
  // what separates a row from its published value is the rounding of the library's float and
  // hardly that of the conversion: 0.001000033 m3/kg becomes 1.000033 cm3/g.
  return 1e3 * static_cast<double>(specificVolumes(s, t, p).specificVolume);
}

// Equation of state.
constexpr CheckValue kEquationOfState[] = {
    {"density, kg/m3", "S=35, T=0 degC, P=0 dbar", fixed(1028.106, 3),
     []() -> double { return densityState(35, 0, 0).inSituDensity; }},
    {"sigma(S,T,0), kg/m3", "S=35, T=0 degC, P=0 dbar", fixed(28.106, 3),
     []() -> double { return densityState(35, 0, 0).surfaceSigma; }},
    {"sigma(S,T,P), kg/m3", "S=35, T=0 degC, P=0 dbar", fixed(28.106, 3),
     []() -> double { return densityState(35, 0, 0).sigma; }},
    {"density, kg/m3", "S=0, T=0 degC, P=0 dbar", fixed(999.8426, 4).within(5e-5),
     []() -> double { return densityState(0, 0, 0).inSituDensity; }},
    {"sigma(S,T,P), kg/m3", "S=0, T=0 degC, P=0 dbar", fixed(-0.1574, 4),
     []() -> double { return densityState(0, 0, 0).sigma; }},
    {"density, kg/m3", "S=35, T=25 degC, P=10000 dbar", fixed(1062.538, 3),
     []() -> double { return densityState(35, 25, 10000).inSituDensity; }},
    {"sigma(S,T,0), kg/m3", "S=35, T=25 degC, P=10000 dbar", fixed(23.343, 3),
     []() -> double { return densityState(35, 25, 10000).surfaceSigma; }},
    {"sigma(S,T,P), kg/m3", "S=35, T=25 degC, P=10000 dbar", fixed(62.538, 3),
     []() -> double { return densityState(35, 25, 10000).sigma; }},
    {"sigma(S,T,P), kg/m3", "S=40, T=40 degC, P=10000 dbar", fixed(59.820, 3),
     []() -> double { return densityState(40, 40, 10000).sigma; }},
    {"secant bulk modulus, bar", "S=35, T=0 degC, P=0 dbar", fixed(21582.27, 2).within(5e-3),
     []() -> double { return secantBulkModulus(35, 0, 0).bulkModulus; }},
    {"secant bulk modulus, bar", "S=0, T=0 degC, P=0 dbar", fixed(19652.21, 2).within(5e-3),
     []() -> double { return secantBulkModulus(0, 0, 0).bulkModulus; }},
    {"specific volume, m3/kg", "S=35, T=0 degC, P=0 dbar", significant(9.72662e-4, 6),
     []() -> double { return specificVolumes(35, 0, 0).specificVolume; }},
    {"conventional volume, 1e-6 m3/kg", "S=35, T=0 degC, P=0 dbar", fixed(72.662, 3),
     []() -> double { return specificVolumes(35, 0, 0).conventionalVolume; }},
    {"conventional volume at P=0", "S=35, T=0 degC, P=0 dbar", fixed(72.662, 3),
     []() -> double { return specificVolumes(35, 0, 0).surfaceConventionalVolume; }},
    {"v - v(35,0,0), m3/kg", "S=35, T=0 degC, P=0 dbar", significant(0, 4).within(1e-10),
     []() -> double { return specificVolumes(35, 0, 0).surfaceReferenceAnomaly; }},
    {"volume anomaly, m3/kg", "S=35, T=0 degC, P=0 dbar", significant(0, 4).within(1e-10),
     []() -> double { return specificVolumes(35, 0, 0).anomaly; }},
    {"volume anomaly, m3/kg", "S=40, T=40 degC, P=10000 dbar", significant(9.813e-6, 4),
     []() -> double { return specificVolumes(40, 40, 10000).anomaly; }},
    {"conventional volume, 1e-6 m3/kg", "sigma=28.106 kg/m3", fixed(72.66, 2),
     []() -> double { return conventionalVolumeFromSigma(28.106f); }},
    // Published as "about": 72.66 is the rounded inverse of 28.106, whose
    // own exact inverse is 28.1085, so the row allows the input's rounding.
    {"sigma, kg/m3", "conventional volume 72.66", fixed(28.106, 3).within(0.005),
     []() -> double { return sigmaFromConventionalVolume(72.66f); }},
    {"conventional volume, 1e-6 m3/kg", "v=0.000972662 m3/kg", fixed(72.662, 3),
     []() -> double { return conventionalVolumeFromSpecificVolume(0.000972662f); }},

    // The EOS-80 table of UNESCO 1983, p. 19: eight and nine digits, more
    // than a single-precision result holds, met within a few of its steps.
    {"density, kg/m3", "S=0, T=5 degC, P=0 dbar", fixed(999.96675, 5), []() -> double { return density(0, 5, 0); }},
    {"density, kg/m3", "S=0, T=5 degC, P=10000 dbar", fixed(1044.12802, 5).within(kTableDensity),
     []() -> double { return density(0, 5, 10000); }},
    {"density, kg/m3", "S=0, T=25 degC, P=0 dbar", fixed(997.04796, 5), []() -> double { return density(0, 25, 0); }},
    {"density, kg/m3", "S=0, T=25 degC, P=10000 dbar", fixed(1037.90204, 5).within(kTableDensity),
     []() -> double { return density(0, 25, 10000); }},
    {"density, kg/m3", "S=35, T=5 degC, P=0 dbar", fixed(1027.67547, 5).within(kTableDensity),
     []() -> double { return density(35, 5, 0); }},
    {"density, kg/m3", "S=35, T=5 degC, P=10000 dbar", fixed(1069.48914, 5).within(kTableDensity),
     []() -> double { return density(35, 5, 10000); }},
    {"density, kg/m3", "S=35, T=25 degC, P=0 dbar", fixed(1023.34306, 5),
     []() -> double { return density(35, 25, 0); }},
    {"density, kg/m3", "S=35, T=25 degC, P=10000 dbar", fixed(1062.53817, 5).within(kTableDensity),
     []() -> double { return density(35, 25, 10000); }},
    {"specific volume, cm3/g", "S=0, T=5 degC, P=0 dbar", fixed(1.000033251, 9).within(kTableVolume),
     []() -> double { return volumeInCm3PerG(0, 5, 0); }},
    {"specific volume, cm3/g", "S=0, T=5 degC, P=10000 dbar", fixed(0.957736964, 9),
     []() -> double { return volumeInCm3PerG(0, 5, 10000); }},
    {"specific volume, cm3/g", "S=0, T=25 degC, P=0 dbar", fixed(1.00296078, 8).within(kTableVolume),
     []() -> double { return volumeInCm3PerG(0, 25, 0); }},
    {"specific volume, cm3/g", "S=0, T=25 degC, P=10000 dbar", fixed(0.963482064, 9),
     []() -> double { return volumeInCm3PerG(0, 25, 10000); }},
    {"specific volume, cm3/g", "S=35, T=5 degC, P=0 dbar", fixed(0.973069835, 9),
     []() -> double { return volumeInCm3PerG(35, 5, 0); }},
    {"specific volume, cm3/g", "S=35, T=5 degC, P=10000 dbar", fixed(0.935025857, 9),
     []() -> double { return volumeInCm3PerG(35, 5, 10000); }},
    {"specific volume, cm3/g", "S=35, T=25 degC, P=0 dbar", fixed(0.977189409, 9),
     []() -> double { return volumeInCm3PerG(35, 25, 0); }},
    {"specific volume, cm3/g", "S=35, T=25 degC, P=10000 dbar", fixed(0.941142660, 9),
     []() -> double { return volumeInCm3PerG(35, 25, 10000); }},
    // The checks of routine SVAN and the reference column S=35, T=0 of the
    // specific volume anomaly, UNESCO 1983, pp. 16, 20, 21. SVAN's anomaly
    // at (40, 40, 10000), 981.30210e-8, is left out: it takes SVAN's own
    // reference column (3.359406, 5.03217e-5), while this library takes the
    // published p. 26 set (3.35941, 5.032e-5) and gives 981.3125e-8; its
    // check above (9.813e-6) is of that set. A sigma is the single-precision
    // density less 1000, so it carries the density's steps (1.2e-4 each).
    {"sigma(S,T,P), kg/m3", "S=40, T=40 degC, P=10000 dbar", fixed(59.82037, 5).within(kDensitySteps),
     []() -> double { return densityState(40, 40, 10000).sigma; }},
    {"specific volume, m3/kg", "S=35, T=0 degC, P=0 dbar", significant(9.7266204e-4, 8),
     []() -> double { return specificVolumes(35, 0, 0).specificVolume; }},
    {"sigma(S,T,0), kg/m3", "S=35, T=0 degC, P=0 dbar", fixed(28.106331, 6).within(kDensitySteps),
     []() -> double { return densityState(35, 0, 0).surfaceSigma; }},
    {"density, kg/m3", "S=35, T=0 degC, P=0 dbar", fixed(1028.1063, 4), []() -> double { return density(35, 0, 0); }},
};

// Derivatives of the equation of state.
constexpr CheckValue kDensityDerivatives[] = {
    {"d(rho)/dT, kg/(m3 degC)", "S=35, T=10 degC, P=1000 dbar", fixed(-0.19021, 5),
     []() -> double { return densityDerivativeT(35, 10, 1000); }},
    {"d(rho)/dS, kg/(m3 psu)", "S=35, T=10 degC, P=1000 dbar", fixed(0.77440, 5),
     []() -> double { return densityDerivativeS(35, 10, 1000); }},
    {"d(rho)/dP, kg/(m3 dbar)", "S=35, T=10 degC, P=1000 dbar", fixed(0.0044317, 7),
     []() -> double { return densityDerivativeP(35, 10, 1000); }},
    {"thermal expansion, 1/degC", "S=35, T=10 degC, P=1000 dbar", significant(-1.8441e-4, 5),
     []() -> double { return thermalExpansion(35, 10, 1000); }},
    {"haline contraction, 1/psu", "S=35, T=10 degC, P=1000 dbar", significant(7.5080e-4, 5),
     []() -> double { return halineContraction(35, 10, 1000); }},
    {"compressibility, 1/dbar", "S=35, T=10 degC, P=1000 dbar", significant(4.2967e-6, 5),
     []() -> double { return isothermalCompressibility(35, 10, 1000); }},
    {"thermohaline derivative, psu/degC", "S=35, T=10 degC, P=1000 dbar", fixed(-0.24563, 5),
     []() -> double { return thermohalineDerivative(35, 10, 1000); }},
    {"dv/dT, m3/(kg degC)", "S=35, T=10 degC, P=1000 dbar", significant(1.7880e-7, 5),
     []() -> double { return specificVolumeDerivativeT(35, 10, 1000); }},
    {"dv/dS, m3/(kg psu)", "S=35, T=10 degC, P=1000 dbar", significant(-7.2792e-7, 5),
     []() -> double { return specificVolumeDerivativeS(35, 10, 1000); }},
    {"dv/dP, m3/(kg dbar)", "S=35, T=10 degC, P=1000 dbar", significant(-4.1657e-9, 5),
     []() -> double { return specificVolumeDerivativeP(35, 10, 1000); }},
    {"d(rho)/dT, kg/(m3 degC)", "S=35, T=0 degC, P=0 dbar", fixed(-0.054031, 6),
     []() -> double { return densityDerivativeT(35, 0, 0); }},
    {"d(rho)/dS, kg/(m3 psu)", "S=35, T=0 degC, P=0 dbar", fixed(0.80751, 5),
     []() -> double { return densityDerivativeS(35, 0, 0); }},
    {"d(rho)/dP, kg/(m3 dbar)", "S=35, T=0 degC, P=0 dbar", fixed(0.0047637, 7),
     []() -> double { return densityDerivativeP(35, 0, 0); }},
    {"d(rho)/dT, kg/(m3 degC)", "S=40, T=40 degC, P=10000 dbar", fixed(-0.44312, 5),
     []() -> double { return densityDerivativeT(40, 40, 10000); }},
    {"d(rho)/dS, kg/(m3 psu)", "S=40, T=40 degC, P=10000 dbar", fixed(0.70511, 5),
     []() -> double { return densityDerivativeS(40, 40, 10000); }},
    {"d(rho)/dP, kg/(m3 dbar)", "S=40, T=40 degC, P=10000 dbar", fixed(0.0034697, 7),
     []() -> double { return densityDerivativeP(40, 40, 10000); }},
};

// Inverses of the equation of state.
constexpr CheckValue kDensityInversion[] = {
    {"salinity from density, psu", "T=0 degC, rho=1028.106 kg/m3, P=0", fixed(35, 0),
     []() -> double { return salinityFromDensityOnce().salinity; }},
    {"  its iterations", "tolerance 0.001, limit 10", whole(3),
     []() -> double { return salinityFromDensityOnce().iterations; }},
    {"  iterations of a second call", "the same, from the first answer", whole(1),
     []() -> double { return salinityFromDensityRepeatedIterations(); }},
    {"temperature from density, degC", "S=35, rho=1023.343 kg/m3, P=0", fixed(25, 0),
     []() -> double { return temperatureFromDensity(1023.343f).temperature; }},
    {"  its iterations", "tolerance 0.001, limit 10", whole(4),
     []() -> double { return temperatureFromDensity(1023.343f).iterations; }},
    {"iterations, unreachable density", "S=35, rho=1030 kg/m3, P=0", whole(10),
     []() -> double { return temperatureFromDensity(1030).iterations; }},
};

// Thermodynamics.
constexpr CheckValue kThermodynamics[] = {
    {"lapse rate (Bryden), degC/dbar", "S=40, T=40 degC, P=10000 dbar", significant(3.255976e-4, 7).within(5e-11),
     []() -> double { return adiabaticLapseRateBryden(40, 40, 10000); }},
    {"lapse rate (EOS-80), degC/dbar", "S=40, T=40 degC, P=10000 dbar", significant(3.209e-4, 4),
     []() -> double { return adiabaticLapseRateEos(40, 40, 10000); }},
    {"potential temperature (Bryden)", "S=40, T=40 degC, P=10000, Pr=0 dbar", fixed(36.89073, 5).within(5e-6),
     []() -> double { return potentialTemperature(40, 40, 10000, 0, adiabaticLapseRateBryden); }},
    {"potential temperature (EOS-80)", "S=40, T=40 degC, P=10000, Pr=0 dbar", fixed(36.9186, 4),
     []() -> double { return potentialTemperature(40, 40, 10000, 0, adiabaticLapseRateEos); }},
    {"heat capacity, J/(kg degC)", "S=40, T=40 degC, P=10000 dbar", fixed(3849.50, 2),
     []() -> double { return heatCapacity(40, 40, 10000); }},
    {"heat capacity, J/(kg degC)", "S=35, T=0 degC, P=0 dbar", fixed(3986.53, 2),
     []() -> double { return heatCapacity(35, 0, 0); }},
    // UNESCO 1983, p. 35: the one-atmosphere part and the whole at 10000 dbar.
    {"heat capacity, J/(kg degC)", "S=40, T=40 degC, P=0 dbar", fixed(3980.051, 3),
     []() -> double { return heatCapacity(40, 40, 0); }},
    // 3849.4993 in single precision, three steps of a float from 3849.500.
    {"heat capacity, J/(kg degC)", "S=40, T=40 degC, P=10000 dbar", fixed(3849.500, 3),
     []() -> double { return heatCapacity(40, 40, 10000); }},
    {"freezing temperature, degC", "S=40, P=500 dbar", fixed(-2.588567, 6),
     []() -> double { return freezingTemperature(40, 500); }},
    {"freezing temperature, degC", "S=35, P=0 dbar", fixed(-1.9223, 4),
     []() -> double { return freezingTemperature(35, 0); }},
    // The table of UNESCO 1983, p. 30.
    {"freezing temperature, degC", "S=35, P=0 dbar", fixed(-1.922, 3),
     []() -> double { return freezingTemperature(35, 0); }},
    {"max. density temperature, degC", "S=0, P=0 dbar", fixed(3.982, 3),
     []() -> double { return maxDensityTemperature(0, 0); }},
    {"max. density temperature, degC", "S=35, P=0 dbar", fixed(-3.8195, 4),
     []() -> double { return maxDensityTemperature(35, 0); }},
    {"sound speed (Chen-Millero), m/s", "S=40, T=40 degC, P=10000 dbar", fixed(1731.995, 3),
     []() -> double { return soundSpeedChenMillero(40, 40, 10000); }},
    {"sound speed (Chen-Millero), m/s", "S=35, T=0 degC, P=0 dbar", fixed(1449.139, 3),
     []() -> double { return soundSpeedChenMillero(35, 0, 0); }},
    {"sound speed (Chen-Millero), m/s", "S=35, T=20 degC, P=1000 dbar", fixed(1538.12, 2),
     []() -> double { return soundSpeedChenMillero(35, 20, 1000); }},
    {"sound speed (Wilson), m/s", "S=35, T=0 degC, P=0 dbar", fixed(1449.14, 2).within(1e-4),
     []() -> double { return soundSpeedWilson(35, 0, 0); }},
    {"sound speed (Wilson), m/s", "S=40, T=40 degC, P=10000 dbar", fixed(1732.22, 2),
     []() -> double { return soundSpeedWilson(40, 40, 10000); }},
    {"sound speed (Wilson), m/s", "S=35, T=20 degC, P=1000 dbar", fixed(1538.01, 2),
     []() -> double { return soundSpeedWilson(35, 20, 1000); }},
    {"sound speed (EOS-80), m/s", "S=35, T=20 degC, P=1000 dbar", fixed(1538.03, 2),
     []() -> double { return soundSpeedEos(35, 20, 1000); }},
};

// Latitude, gravity, pressure and depth; latitudes in degrees.minutes.
constexpr CheckValue kPressureAndDepth[] = {
    {"latitude, degrees", "45.30 deg.min", fixed(45.5, 1).within(kLatitude),
     []() -> double { return degreesFromDegMin(45.30f); }},
    {"latitude, degrees", "-45.30 deg.min", fixed(-45.5, 1).within(kLatitude),
     []() -> double { return degreesFromDegMin(-45.30f); }},
    {"latitude, deg.min", "45.5 degrees", fixed(45.3, 1).within(kLatitude),
     []() -> double { return degMinFromDegrees(45.5f); }},
    {"latitude, degrees", "45.75 deg.min", fixed(46.25, 2).within(kLatitude),
     []() -> double { return degreesFromDegMin(45.75f); }},
    {"gravity, m/s2", "P=0 dbar, lat=0.00", fixed(9.780318, 6).within(kGravity),
     []() -> double { return gravity(0, 0); }},
    {"gravity, m/s2", "P=0 dbar, lat=90.00", fixed(9.832177, 6).within(kGravity),
     []() -> double { return gravity(0, 90.0f); }},
    {"gravity, m/s2", "P=0 dbar, lat=45.30", fixed(9.806643, 6).within(kGravity),
     []() -> double { return gravity(0, 45.30f); }},
    {"gravity, m/s2", "P=10000 dbar, lat=45.30", fixed(9.817563, 6).within(kGravity),
     []() -> double { return gravity(10000, 45.30f); }},
    // 9712.6523 in single precision: the gravity it divides by is a float.
    {"depth, m", "P=10000 dbar, lat=30.00", fixed(9712.653, 3).within(1e-3),
     []() -> double { return depthFromPressure(10000, 30.0f); }},
    // The depth table of UNESCO 1983, p. 28.
    {"depth, m", "P=5000 dbar, lat=45.00", fixed(4902.08, 2),
     []() -> double { return depthFromPressure(5000, 45.0f); }},
    {"pressure, dbar", "Z=9712.653 m, lat=30.00", fixed(10000.0, 1).within(0.005),
     []() -> double { return pressureFromDepth(9712.653f, 30.0f).pressure; }},
    {"  its iterations", "tolerance 0.01 dbar, limit 10", whole(3),
     []() -> double { return pressureFromDepth(9712.653f, 30.0f).iterations; }},
    {"pressure, dbar", "Z=0 m, lat=30.00", whole(0), []() -> double { return pressureFromDepth(0, 30.0f).pressure; }},
    {"  its iterations", "tolerance 0.01 dbar, limit 10", whole(1),
     []() -> double { return pressureFromDepth(0, 30.0f).iterations; }},
    {"pressure, dbar", "Z=1000 m, lat=45.30", fixed(1010.68, 2),
     []() -> double { return pressureFromDepth(1000, 45.30f).pressure; }},
    {"  its iterations", "tolerance 0.01 dbar, limit 10", whole(2),
     []() -> double { return pressureFromDepth(1000, 45.30f).iterations; }},
};

// Practical salinity from the conductivity ratio R.
constexpr CheckValue kConductivity[] = {
    {"salinity from conductivity, psu", "R=1, T=15 degC, P=0 dbar", fixed(35.000, 3),
     []() -> double { return salinityFromConductivity(1, 15, 0); }},
    {"salinity from conductivity, psu", "R=1.888091, T=40 degC, P=10000 dbar", fixed(40.0000, 4),
     []() -> double { return salinityFromConductivity(1.888091f, 40, 10000); }},
    {"salinity from conductivity, psu", "R=0.0005, T=15 degC, P=0 dbar", whole(0),
     []() -> double { return salinityFromConductivity(0.0005f, 15, 0); }},
    {"salinity from conductivity, psu", "R=0, T=15 degC, P=0 dbar", whole(0),
     []() -> double { return salinityFromConductivity(0, 15, 0); }},
    {"salinity from conductivity, psu", "R=0.0006, T=15 degC, P=0 dbar", fixed(0.0193, 4),
     []() -> double { return salinityFromConductivity(0.0006f, 15, 0); }},
    {"salinity from conductivity, psu", "R=1.2, T=20 degC, P=1000 dbar", fixed(37.587, 3),
     []() -> double { return salinityFromConductivity(1.2f, 20, 1000); }},
    {"salinity from conductivity, psu", "R=0.5, T=5 degC, P=0 dbar", fixed(21.468, 3),
     []() -> double { return salinityFromConductivity(0.5f, 5, 0); }},
    // UNESCO 1983, p. 11, and the table of p. 9; the last two do not come
    // out, as their sixth decimal is beyond single precision.
    {"salinity from conductivity, psu", "R=1.888091, T=40 degC, P=10000 dbar", fixed(40.00000, 5),
     []() -> double { return salinityFromConductivity(1.888091f, 40, 10000); }},
    {"salinity from conductivity, psu", "R=1, T=15 degC, P=0 dbar", fixed(35.000000, 6).within(5e-6),
     []() -> double { return salinityFromConductivity(1, 15, 0); }},
    {"salinity from conductivity, psu", "R=1.2, T=20 degC, P=2000 dbar", fixed(37.245628, 6),
     []() -> double { return salinityFromConductivity(1.2f, 20, 2000); }},
    {"salinity from conductivity, psu", "R=0.65, T=5 degC, P=1500 dbar", fixed(27.995347, 6),
     []() -> double { return salinityFromConductivity(0.65f, 5, 1500); }},
};

// Geophysical and dynamical formulas, distances and thermometer corrections.
constexpr CheckValue kGeophysics[] = {
    {"Coriolis parameter, 1/s", "lat=45.00", significant(1.03126e-4, 6),
     []() -> double { return coriolisParameters(45.0f).sine; }},
    {"2 Omega cos(lat), 1/s", "lat=45.00", significant(1.03126e-4, 6),
     []() -> double { return coriolisParameters(45.0f).cosine; }},
    {"Rossby parameter, 1/(m s)", "lat=45.00", significant(1.61867e-11, 6),
     []() -> double { return rossbyParameter(45.0f); }},
    {"inertial period, s", "lat=45.00", fixed(60927, 0), []() -> double { return inertialPeriod(45.0f); }},
    {"Ekman depth, m", "Av=0.01 m2/s, lat=45.00", fixed(13.926, 3),
     []() -> double { return ekmanDepth(0.01f, 45.0f); }},
    {"long-wave speed, m/s", "H=4000 m, lat=45.00", fixed(198.05, 2),
     []() -> double { return longWaveSpeed(4000, 45.0f); }},
    {"deformation radius, m", "H=4000 m, lat=45.00", significant(1.9205e6, 5),
     []() -> double { return deformationRadius(4000, 45.0f); }},
    {"centrifugal acceleration, m/s2", "lat=45.00", fixed(0.023955, 6),
     []() -> double { return centrifugalAcceleration(45.0f).total; }},
    {"  its horizontal component", "lat=45.00", fixed(0.016939, 6),
     []() -> double { return centrifugalAcceleration(45.0f).horizontal; }},
    {"  its vertical component", "lat=45.00", fixed(0.016939, 6),
     []() -> double { return centrifugalAcceleration(45.0f).vertical; }},
    {"centrifugal acceleration, m/s2", "lat=0.00", fixed(0.033878, 6),
     []() -> double { return centrifugalAcceleration(0).total; }},
    {"  its horizontal component", "lat=0.00", whole(0),
     []() -> double { return centrifugalAcceleration(0).horizontal; }},
    {"  its vertical component", "lat=0.00", fixed(0.033878, 6),
     []() -> double { return centrifugalAcceleration(0).vertical; }},
    {"degree of longitude, m", "lat=0.00", fixed(111227, 0), []() -> double { return degreeLengths(0).ofLongitude; }},
    {"degree of latitude, m", "lat=0.00", fixed(110581, 0), []() -> double { return degreeLengths(0).ofLatitude; }},
    {"station distance, m", "45.00 N 30.00 E to 46.00 N 30.00 E", fixed(111152.8, 1),
     []() -> double { return stationDistance(45, 30, 46, 30); }},
    {"station distance, m", "45.00 N 30.00 E to 45.00 N 31.00 E", fixed(78782.3, 1),
     []() -> double { return stationDistance(45, 30, 45, 31); }},
    {"station distance, m", "0.00 N 0.00 E to 0.00 N 1.00 E", fixed(111227, 0),
     []() -> double { return stationDistance(0, 0, 0, 1); }},
    {"thermometer correction TG, degC", "T=10, t=20, Tw=5, Vol=100 degC, K=6300", fixed(-0.26159, 5),
     []() -> double { return thermometerCorrectionTG(10, 20, 5, 100, 6300); }},
    {"thermometer correction TM, degC", "T=10, t=20, Vol=100 degC, K=6300", fixed(-0.18348, 5),
     []() -> double { return thermometerCorrectionTM(10, 20, 100, 6300); }},
    {"thermometer correction TM, degC", "T=10, t=20, Vol=100 degC, K=6100", fixed(-0.18358, 5),
     []() -> double { return thermometerCorrectionTM(10, 20, 100, 6100); }},
};

// Mixing of water masses.
constexpr CheckValue kMixing[] = {
    {"mixing: volume change, m3/kg", "T=20, 0 degC; S=35, 35; 50 %, 50 %", significant(-4.94e-7, 3),
     []() -> double { return mixTwo(MixingMode::byPercentage, 50, 50).volumeChange; }},
    {"mixing: density change, kg/m3", "T=20, 0 degC; S=35, 35; 50 %, 50 %", fixed(0.520, 3),
     []() -> double { return mixTwo(MixingMode::byPercentage, 50, 50).densityChange; }},
    {"mixing: error code", "T=20, 0 degC; S=35, 35; 50 %, 40 %", whole(errorCode(MixingStatus::percentagesNot100)),
     []() -> double { return errorCode(mixTwo(MixingMode::byPercentage, 50, 40).status); }},
    {"mixing: error code", "mode 3 (neither volumes nor %)", whole(errorCode(MixingStatus::unknownMode)),
     []() -> double { return errorCode(mixTwo(mixingModeNumbered(3), 50, 50).status); }},
};

// The topics one after the other, in the order of the printed table.
template <std::size_t... n>
constexpr auto oneAfterTheOther(const CheckValue (&... topics)[n]) {
  // The lengths are deduced from the array references, so the total follows the tables when rows
  // are added or taken out. The braces give each row a definite value before the copying starts,
  // with a null compute pointer; the copies below then overwrite every row, because the size is
  // exactly the sum of the lengths.
  std::array<CheckValue, (n + ...)> all{};
  // Marks the next free row. Each copy returns the position after its last row, and the comma fold
  // runs from left to right, so a topic starts where the one before it ended: 40 rows of the
  // equation of state fill 0 to 39, the 16 density derivatives 40 to 55, and the density inversion
  // starts at 56.
  auto next = all.begin();
  ((next = std::copy(std::begin(topics), std::end(topics), next)), ...);
  return all;
}

// Joined at compile time from copies of the rows, so a change in a topic's table shows here as
// well. A new topic has to be added both to this list and to checkValuesOf. The order inside a
// table matters too: rows with an indented name, such as the iterations or the components of the
// centrifugal acceleration, make sense only after the row they belong to.
constexpr auto kCheckValues = oneAfterTheOther(kEquationOfState, kDensityDerivatives, kDensityInversion,
                                               kThermodynamics, kPressureAndDepth, kConductivity, kGeophysics, kMixing);

}  // namespace

// The span points into an array with static storage, so callers may keep it for the whole run.
// Fetching it computes nothing.
std::span<const CheckValue> builtInCheckValues() { return kCheckValues; }

// Hands out the topic's own table and not a part of the joined array, so there are no offsets to
// keep in step when rows are added. The tables differ in length and thus in type; the span carries
// the length and gives them one return type.
std::span<const CheckValue> checkValuesOf(CheckTopic topic) {
  switch (topic) {
    // A sigma is the density less 1000, and the surface sigma takes the pressure as 0: at S=35,
    // T=25, P=10000 the rows have 62.538 and 23.343. The conventional volume is (v - 9e-4)·1e6, so
    // 9.72662e-4 m3/kg gives 72.662.
    case CheckTopic::equationOfState:
      return kEquationOfState;
    // The rows at S=35, T=10, P=1000 hang together through one density, about 1031.45 kg/m3. The
    // expansion is the derivative over the density with its sign kept: -0.19021 / 1031.45 =
    // -1.8441e-4, negative where water expands on warming. The derivatives of the volume are those
    // of the density over -ρ², so dv/dT is positive, 1.788e-7.
    case CheckTopic::densityDerivatives:
      return kDensityDerivatives;
    // The counts of iterations are exact whole numbers, so a different starting value or stopping
    // rule can show here even while the answers stay within their tolerance.
    case CheckTopic::densityInversion:
      return kDensityInversion;
    // The lapse rate is handed to potentialTemperature as a function. The two rows for it differ
    // in nothing else, and their 36.89073 and 36.9186 show how much that choice weighs over 10000
    // dbar.
    case CheckTopic::thermodynamics:
      return kThermodynamics;
    // The digits after the point are minutes, so 45.30 is 45 + 30/60 = 45.5 degrees. Minutes of 60
    // and more carry over and are not refused: 45.75 is 45 + 75/60 = 46.25.
    case CheckTopic::pressureAndDepth:
      return kPressureAndDepth;
    // The rows at 0.0005 and 0.0006 enclose the ratio below which the salinity is set to zero: the
    // first expects exactly 0, the second already 0.0193.
    case CheckTopic::conductivity:
      return kConductivity;
    // At 45 degrees sine and cosine are equal, so the paired rows there share a value; the rows at
    // the equator tell the components apart, with 0 for the horizontal one. The first station
    // distance uses the mean latitude 45.5: 111143 - 562·cos(91°) = 111152.8 m for one degree.
    case CheckTopic::geophysics:
      return kGeophysics;
    // Mixing contracts the water, so the volume change is negative and the density change
    // positive; the two agree, as 4.94e-7 times the square of about 1026 kg/m3 is 0.520. The
    // status rows cast an enumerator on both sides, so they test which status comes back, and the
    // printed code follows the enumeration.
    case CheckTopic::mixing:
      return kMixing;
  }
  // Reached only by a value outside the cases above. It gives an empty span, over which a loop
  // runs zero times. With no default in the switch, a compiler can warn when an enumerator has no
  // case.
  return {};
}

}  // namespace ondrava::self_test
