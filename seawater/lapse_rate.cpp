/*
 * Computes the adiabatic lapse rate by either of two formulas and integrates it over pressure to
 * get potential temperature. The integration is one template: array loops instantiate it with a
 * small function type per formula, while the scalar routine passes in whichever lapse-rate routine
 * the caller supplies. Pressure stays in decibars throughout the integration, so a supplied lapse
 * rate must be in °C per decibar.
 */
#include "seawater/array_loop.hpp"
#include "seawater/lapse_rate_terms.hpp"
#include "seawater/polynomial.hpp"
#include "seawater/seawater.hpp"

namespace ondrava::seawater {

namespace {

// Bryden's polynomial, P in decibars, ΔS = S - 35.
constexpr Coefficients<4> kSurface{3.5803e-5f, 8.5258e-6f, -6.8360e-8f, 6.6228e-10f};
// Multiplied by ΔS, as is kLinearPressureSalinity, so both sets drop out at S = 35.
constexpr Coefficients<2> kSurfaceSalinity{1.8932e-6f, -4.2393e-8f};
constexpr Coefficients<4> kLinearPressure{1.8741e-8f, -6.7795e-10f, 8.7330e-12f, -5.4481e-14f};
constexpr Coefficients<2> kLinearPressureSalinity{-1.1351e-10f, 2.7759e-12f};
constexpr Coefficients<3> kQuadraticPressure{-4.6206e-13f, 1.8676e-14f, -2.1687e-16f};

// The constants of the Runge-Kutta step: 1 - 1/√2, 2 - √2, 3/√2 - 2,
// 1 + 1/√2, 2 + √2 and 3/√2 + 2.
constexpr float kR1 = 0.29289322f;
// The six factors depend on one another. Together they make a constant lapse rate integrate to
// exactly one full increment, apart from rounding, so none can be altered alone.
constexpr float kR2 = 0.58578644f;
constexpr float kR3 = 0.121320344f;
constexpr float kR4 = 1.707106781f;
constexpr float kR5 = 3.414213562f;
constexpr float kR6 = 4.121320344f;

[[gnu::always_inline]] inline float brydenLapseRate(float salinity, float temperature, float pressure) {
  const double t = temperature;
  const double p = pressure;
  const double ds = salinity - 35.0;
  // Nested in p, with each coefficient a polynomial in t. At S = 35, T = 10, P = 0 just kSurface
  // is left: about 1.149e-4 °C per decibar.
  return static_cast<float>(((polynomial(kQuadraticPressure, t) * p + polynomial(kLinearPressureSalinity, t) * ds +
                              polynomial(kLinearPressure, t)) *
                                 p +
                             polynomial(kSurfaceSalinity, t) * ds + polynomial(kSurface, t)));
}

// The lapse rates as types for the array loops, so that their calls are
// direct and inline.
struct BrydenLapseRate {
  [[gnu::always_inline]] float operator()(float s, float t, float p) const { return brydenLapseRate(s, t, p); }
};
struct EosLapseRate {
  [[gnu::always_inline]] float operator()(float s, float t, float p) const {
    return eos80::adiabaticLapseRate(s, t, p);
  }
};

// One increment of the Runge-Kutta step: the interval times the lapse rate.
template <class Lapse>
[[gnu::always_inline]] inline float increment(Lapse lapseRate, float s, float t, float p, double interval) {
  // The interval carries the sign: it is negative when moving to a lower pressure, so a positive
  // lapse rate then cools the water.
  return static_cast<float>(interval * lapseRate(s, t, p));
}

// θ by one Runge-Kutta step of a lapse rate: a routine, or a formula inlined
// into an array loop.
template <class Lapse>
[[gnu::always_inline]] inline float integratePotentialTemperature(float salinity, float temperature, float pressure,
                                                                  float referencePressure, Lapse lapseRate) {
  // From 1000 dbar to a reference of 0, h = -1000, midPressure = 500 and endPressure = 0. When
  // both pressures are equal, h is 0 and a finite lapse rate leaves the temperature unchanged.
  const double h = static_cast<float>(static_cast<double>(referencePressure) - pressure);
  const float midPressure = static_cast<float>(pressure + 0.5 * h);
  const float endPressure = static_cast<float>(midPressure + 0.5 * h);

  float k = increment(lapseRate, salinity, temperature, pressure, h);
  // q carries a weighted memory of the earlier increments from stage to stage, because k is
  // overwritten each time.
  float q = k;
  const float t1 = static_cast<float>(temperature + 0.5 * k);

  k = increment(lapseRate, salinity, t1, midPressure, h);
  // The half step already taken with the first slope is corrected by the change in slope. This
  // must come before q is updated, since it needs the old q; the same order holds in the next
  // stage.
  const float t2 = static_cast<float>(t1 + kR1 * (static_cast<double>(k) - q));
  q = static_cast<float>(kR2 * static_cast<double>(k) + kR3 * static_cast<double>(q));

  k = increment(lapseRate, salinity, t2, midPressure, h);
  // If each increment equals k, q is 0.7071·k here, so the step adds 1.7071·0.2929·k = 0.5·k and
  // t3 reaches temperature + k.
  const float t3 = static_cast<float>(t2 + kR4 * (static_cast<double>(k) - q));
  q = static_cast<float>(kR5 * static_cast<double>(k) - kR6 * static_cast<double>(q));

  k = increment(lapseRate, salinity, t3, endPressure, h);
  // For equal increments q has become 0.5·k, so this last correction is zero and the result stays
  // at temperature + k. Otherwise it brings in the slope at the end pressure.
  return static_cast<float>(t3 + (static_cast<double>(k) - 2.0 * q) / 6.0);
}

}  // namespace

float adiabaticLapseRateBryden(float salinity, float temperature, float pressure) {
  return brydenLapseRate(salinity, temperature, pressure);
}

float adiabaticLapseRateEos(float salinity, float temperature, float pressure) {
  return eos80::adiabaticLapseRate(salinity, temperature, pressure);
}

namespace {

ONDRAVA_ARRAY_LOOP void adiabaticLapseRateLoop(LapseRateFormula formula, std::span<const float> salinity,
                                               std::span<const float> temperature, std::span<const float> pressure,
                                               std::span<float> out) {
  // The formula is chosen once, outside the loop, so each forEach runs with a single fixed lapse
  // rate and no test per element.
  if (formula == LapseRateFormula::equationOfState) {
    forEach<eos80::adiabaticLapseRate>(out, salinity, temperature, pressure);
  } else {
    forEach<brydenLapseRate>(out, salinity, temperature, pressure);
  }
}

ONDRAVA_ARRAY_LOOP void potentialTemperatureLoop(std::span<const float> salinity, std::span<const float> temperature,
                                                 std::span<const float> pressure, float referencePressure,
                                                 LapseRateFormula formula, std::span<float> out) {
  if (formula == LapseRateFormula::equationOfState) {
    // The reference pressure and the function object follow the arrays because they are the same
    // for all elements.
    forEach<integratePotentialTemperature<EosLapseRate>>(out, salinity, temperature, pressure, referencePressure,
                                                         EosLapseRate{});
  } else {
    forEach<integratePotentialTemperature<BrydenLapseRate>>(out, salinity, temperature, pressure, referencePressure,
                                                            BrydenLapseRate{});
  }
}

}  // namespace

void adiabaticLapseRate(LapseRateFormula formula, std::span<const float> salinity, std::span<const float> temperature,
                        std::span<const float> pressure, std::span<float> out) {
  adiabaticLapseRateLoop(formula, salinity, temperature, pressure, out);
}

float potentialTemperature(float salinity, float temperature, float pressure, float referencePressure,
                           LapseRate lapseRate) {
  // Here the template takes the caller's routine itself and calls it four times: at the start,
  // twice at the middle pressure and at the end.
  return integratePotentialTemperature(salinity, temperature, pressure, referencePressure, lapseRate);
}

void potentialTemperature(std::span<const float> salinity, std::span<const float> temperature,
                          std::span<const float> pressure, float referencePressure, LapseRateFormula formula,
                          std::span<float> out) {
  potentialTemperatureLoop(salinity, temperature, pressure, referencePressure, formula, out);
}

LapseRateFormula lapseRateFormulaNumbered(int number) {
  // 2 selects the equation of state; any other number, including 0 and negative ones, falls back
  // to Bryden without an error.
  return number == 2 ? LapseRateFormula::equationOfState : LapseRateFormula::bryden;
}

LapseRate lapseRateFormula(LapseRateFormula formula) {
  // Returns the scalar routine in the form potentialTemperature accepts as its last argument,
  // which links a formula choice to the single-value integration.
  return formula == LapseRateFormula::equationOfState ? adiabaticLapseRateEos : adiabaticLapseRateBryden;
}

}  // namespace ondrava::seawater
