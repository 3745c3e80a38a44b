/*
 * Runs each array overload of the seawater routines against its scalar counterpart on one shared
 * set of inputs and demands identical results. routines() pairs the two forms behind a common
 * three-argument signature, so a single loop can drive them all, whatever their own parameters
 * are. sameValue() decides equality, since ordinary comparison would reject NaN and merge the two
 * zeros. A second test uses density alone to check writing over an input and stopping at the end
 * of a shorter output.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "seawater/seawater.hpp"

namespace ondrava::seawater {
namespace {

// Input triples (a, b, c), each routine reading them as its arguments in
// order: a grid over the ranges and beyond, random points, and every
// argument in turn at NaN, the infinities, the zeros, a subnormal and the
// largest floats. The count is not a multiple of any vector width.
struct Inputs {
  // Parallel columns that add() keeps at equal length, so each can be passed directly as a span
  // and index i names one triple across all three.
  std::vector<float> a, b, c;
  void add(float x, float y, float z) {
    a.push_back(x);
    b.push_back(y);
    c.push_back(z);
  }
};

// Builds 21575 triples: 13 × 13 × 9 = 1521 from the grid, 20000 random and 9 × 2 × 3 = 54 special.
// Divided by 8 or 16 that leaves 7, so a vector loop also has a remainder to handle.
Inputs testInputs() {
  Inputs in;
  for (int i = 0; i <= 12; ++i) {
    for (int j = 0; j <= 12; ++j) {
      for (const float p : {0.0f, -0.0f, 0.5f, 10.0f, 500.0f, 2000.0f, 6000.0f, 10000.0f, 12000.0f}) {
        in.add(-2.0f + 4.0f * static_cast<float>(i), -4.0f + 4.0f * static_cast<float>(j), p);
      }
    }
  }
  // The constant seed makes a failure repeat from run to run of the same build.
  std::mt19937 random(20231225);
  std::uniform_real_distribution<float> wide(-5.0f, 45.0f), pressure(-100.0f, 11000.0f), ratio(0.0f, 1.5f);
  // The first argument is a salinity for most routines but a conductivity ratio for one. Even i
  // therefore draws it from 0 to 1.5, and odd i from -5 to 45.
  for (int i = 0; i < 20000; ++i) in.add(i % 2 ? wide(random) : ratio(random), wide(random), pressure(random));
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const float specials[] = {std::numeric_limits<float>::quiet_NaN(),
                            kInf,
                            -kInf,
                            0.0f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            0.0005f,
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::max()};
  // Only one argument is special at a time, so the other two cannot hide its effect. The ordinary
  // first argument is 0.8, plausible as a ratio, and then 35, plausible as a salinity.
  for (const float x : specials) {
    for (const float normal : {0.8f, 35.0f}) {
      in.add(x, 10.0f, 1000.0f);
      in.add(normal, x, 1000.0f);
      in.add(normal, 10.0f, x);
    }
  }
  return in;
}

using Scalar = std::function<float(float, float, float)>;
using Array =
    std::function<void(std::span<const float>, std::span<const float>, std::span<const float>, std::span<float>)>;

// The scalar form computes the expected value for one triple; the array form fills a whole output
// span from the three columns. Both must read the columns in the same order.
struct Routine {
  std::string name;
  Scalar scalar;
  Array array;
};

// A new array overload is covered by both forms being added here; the comparing test needs no
// change. The six fixed entries, three latitudes, two lapse rate formulas with two reference
// pressures each, and three sound speeds give 6 + 3 + 2 × (1 + 2) + 3 = 18 routines.
std::vector<Routine> routines() {
  // Routines with fewer arguments ignore the surplus columns. freezingTemperature takes its
  // pressure from the second column, not the third, in both forms.
  std::vector<Routine> all = {
      {"density", [](float s, float t, float p) { return density(s, t, p); },
       [](auto s, auto t, auto p, auto out) { density(s, t, p, out); }},
      {"sigma", [](float s, float t, float p) { return densityState(s, t, p).sigma; },
       [](auto s, auto t, auto p, auto out) { sigma(s, t, p, out); }},
      {"surfaceSigma", [](float s, float t, float p) { return densityState(s, t, p).surfaceSigma; },
       [](auto s, auto t, auto, auto out) { surfaceSigma(s, t, out); }},
      {"heatCapacity", [](float s, float t, float p) { return heatCapacity(s, t, p); },
       [](auto s, auto t, auto p, auto out) { heatCapacity(s, t, p, out); }},
      {"freezingTemperature", [](float s, float p, float) { return freezingTemperature(s, p); },
       [](auto s, auto p, auto, auto out) { freezingTemperature(s, p, out); }},
      {"salinityFromConductivity", [](float r, float t, float p) { return salinityFromConductivity(r, t, p); },
       [](auto r, auto t, auto p, auto out) { salinityFromConductivity(r, t, p, out); }},
  };
  // The latitude is a single value for the whole array, so it is captured instead of read from a
  // column. Capture is by value because the lambdas outlive the loop variable.
  for (const float latitude : {0.0f, 45.3f, -89.59f}) {
    all.push_back({"depthFromPressure at " + std::to_string(latitude),
                   [=](float p, float, float) { return depthFromPressure(p, latitude); },
                   [=](auto p, auto, auto, auto out) { depthFromPressure(p, latitude, out); }});
  }
  for (const LapseRateFormula formula : {LapseRateFormula::bryden, LapseRateFormula::equationOfState}) {
    const std::string number = std::to_string(static_cast<int>(formula));
    all.push_back({"adiabaticLapseRate " + number,
                   [=](float s, float t, float p) { return lapseRateFormula(formula)(s, t, p); },
                   [=](auto s, auto t, auto p, auto out) { adiabaticLapseRate(formula, s, t, p, out); }});
    for (const float reference : {0.0f, 1000.0f}) {
      all.push_back(
          {"potentialTemperature " + number + " to " + std::to_string(reference),
           [=](float s, float t, float p) {
             return potentialTemperature(s, t, p, reference, lapseRateFormula(formula));
           },
           [=](auto s, auto t, auto p, auto out) { potentialTemperature(s, t, p, reference, formula, out); }});
    }
  }
  for (const SoundSpeedFormula formula :
       {SoundSpeedFormula::chenMillero, SoundSpeedFormula::wilson, SoundSpeedFormula::equationOfState}) {
    all.push_back({"soundSpeed " + std::to_string(static_cast<int>(formula)),
                   [=](float s, float t, float p) { return soundSpeed(formula, s, t, p); },
                   [=](auto s, auto t, auto p, auto out) { soundSpeed(formula, s, t, p, out); }});
  }
  return all;
}

// The same bits, or NaN for NaN: the sign and payload of a NaN follow the
// order of the operands, which the compiler may pick differently in a
// vector loop.
bool sameValue(float x, float y) {
  // Comparing bits tells 0.0 from -0.0, which == would call equal.
  return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y) || (std::isnan(x) && std::isnan(y));
}

TEST(Arrays, EachElementIsTheScalarRoutineToTheBit) {
  const Inputs in = testInputs();
  std::vector<float> out(in.a.size());
  for (const Routine& routine : routines()) {
    routine.array(in.a, in.b, in.c, out);
    // Mismatches are counted and reported once per routine, with the first offending triple, as a
    // broken routine could otherwise print thousands of failures.
    int mismatches = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const float expected = routine.scalar(in.a[i], in.b[i], in.c[i]);
      if (sameValue(out[i], expected)) continue;
      if (mismatches++ == 0) first = i;
    }
    EXPECT_EQ(mismatches, 0) << routine.name << " first differs at (" << in.a[first] << ", " << in.b[first] << ", "
                             << in.c[first] << "): " << out[first] << " against "
                             << routine.scalar(in.a[first], in.b[first], in.c[first]);
  }
}

// The output overlays the second input, so each element must be read before it is overwritten.
// in.b stays untouched to supply the expected values.
TEST(Arrays, OutMayBeAnInputAndOnlyItsLengthIsWritten) {
  const Inputs in = testInputs();
  std::vector<float> inPlace = in.b;
  // The output is three elements shorter than the inputs. The last three values of b, which are
  // 10, the lowest float and 10, must survive, showing that the output's length sets the count.
  const std::size_t n = inPlace.size() - 3;
  density(in.a, inPlace, in.c, std::span(inPlace).first(n));
  for (std::size_t i = 0; i < n; ++i) ASSERT_TRUE(sameValue(inPlace[i], density(in.a[i], in.b[i], in.c[i]))) << i;
  for (std::size_t i = n; i < inPlace.size(); ++i) EXPECT_TRUE(sameValue(inPlace[i], in.b[i])) << i;
}

}  // namespace
}  // namespace ondrava::seawater
