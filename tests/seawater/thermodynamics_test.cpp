/*
 * Checks sound speed, lapse rate, potential temperature and their neighbours against published
 * values, and then the properties that need no table: exact identities, round trips, and the
 * choice of a formula by number. Formulas are chosen in two stages, from a number to an enumerator
 * and from that to a routine, and each stage has its own test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "seawater/seawater.hpp"
#include "tests/seawater/reference_table.hpp"

namespace ondrava::seawater {
namespace {

TEST(Thermodynamics, CheckValues) { expectAllWithin(publishedCheckValues(self_test::CheckTopic::thermodynamics)); }

// At 35, 0 °C and 0 dbar the correction terms vanish, so the result must be the constant to the
// last bit.
TEST(Thermodynamics, WilsonAtStandardSeaWaterIsItsConstant) { EXPECT_EQ(soundSpeedWilson(35, 0, 0), 1449.14f); }

TEST(Thermodynamics, PotentialTemperatureAtTheReferencePressureIsTheTemperature) {
  for (const LapseRate lapseRate : {adiabaticLapseRateBryden, adiabaticLapseRateEos}) {
    for (const float p : {0.0f, 750.0f, 6000.0f}) {
      // Start and reference pressure are equal, so the integration has no distance to cover and
      // the lapse rate cannot matter. The input must come back unrounded.
      EXPECT_EQ(potentialTemperature(34.7f, 3.21f, p, p, lapseRate), 3.21f) << p;
    }
  }
}

// The numbers of the settings, and those out of range, which take the
// first formula.
TEST(Thermodynamics, FormulasByTheirNumbers) {
  const std::pair<int, SoundSpeedFormula> soundSpeeds[] = {
      {1, SoundSpeedFormula::chenMillero}, {2, SoundSpeedFormula::wilson},      {3, SoundSpeedFormula::equationOfState},
      {0, SoundSpeedFormula::chenMillero}, {4, SoundSpeedFormula::chenMillero}, {-2, SoundSpeedFormula::chenMillero},
  };
  for (const auto& [number, formula] : soundSpeeds) EXPECT_EQ(soundSpeedFormulaNumbered(number), formula) << number;
  const std::pair<int, LapseRateFormula> lapseRates[] = {
      {1, LapseRateFormula::bryden},
      {2, LapseRateFormula::equationOfState},
      {0, LapseRateFormula::bryden},
      {3, LapseRateFormula::bryden},
  };
  for (const auto& [number, formula] : lapseRates) EXPECT_EQ(lapseRateFormulaNumbered(number), formula) << number;
}

TEST(Thermodynamics, EachFormulaGivesItsRoutine) {
  EXPECT_EQ(soundSpeed(SoundSpeedFormula::chenMillero, 35, 20, 1000), soundSpeedChenMillero(35, 20, 1000));
  EXPECT_EQ(soundSpeed(SoundSpeedFormula::wilson, 35, 20, 1000), soundSpeedWilson(35, 20, 1000));
  EXPECT_EQ(soundSpeed(SoundSpeedFormula::equationOfState, 35, 20, 1000), soundSpeedEos(35, 20, 1000));
  // These compare function addresses, so a different routine with equal results would still fail.
  EXPECT_EQ(lapseRateFormula(LapseRateFormula::bryden), adiabaticLapseRateBryden);
  EXPECT_EQ(lapseRateFormula(LapseRateFormula::equationOfState), adiabaticLapseRateEos);
}

// Integrating down and back up again must come home: the single step is
// accurate to well below 1e-3 °C over the whole water column.
TEST(Thermodynamics, PotentialTemperatureIntegratesBothWays) {
  std::vector<Reference> table;
  for (const float t : {-1.5f, 2.0f, 10.0f, 25.0f}) {
    for (const float p : {1000.0f, 5000.0f, 10000.0f}) {
      const float theta = potentialTemperature(35, t, p, 0, adiabaticLapseRateBryden);
      // The two pressures change places and theta is the start, so this undoes the line above. An
      // error in the step shows up as a difference from t.
      const float back = potentialTemperature(35, theta, 0, p, adiabaticLapseRateBryden);
      table.push_back({call("theta round trip", {35, t, p}), back, t, 1e-4});
    }
  }
  expectAllWithin(table);
}

// The routines built on √S have no value for a negative salinity; those on
// S - 35 or √|S| keep one.
TEST(Thermodynamics, NegativeSalinity) {
  // A NaN equals nothing, not even itself, so isnan is the only usable test here. With S = -1 the
  // root is NaN and spreads to the result, while S - 35 is just -36.
  EXPECT_TRUE(std::isnan(heatCapacity(-1, 10, 100)));
  EXPECT_TRUE(std::isnan(soundSpeedChenMillero(-1, 10, 100)));
  EXPECT_TRUE(std::isnan(freezingTemperature(-1, 0)));
  EXPECT_TRUE(std::isnan(adiabaticLapseRateEos(-1, 10, 100)));
  EXPECT_TRUE(std::isnan(soundSpeedEos(-1, 10, 100)));
  EXPECT_TRUE(std::isfinite(adiabaticLapseRateBryden(-1, 10, 100)));
  EXPECT_TRUE(std::isfinite(soundSpeedWilson(-1, 10, 100)));
  EXPECT_TRUE(std::isfinite(maxDensityTemperature(-1, 100)));
}

}  // namespace
}  // namespace ondrava::seawater
