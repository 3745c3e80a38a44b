/*
 * Builds synthetic sea levels from five known waves and checks that analyseHarmonics gives those
 * waves back within its own error estimates, or names the reason why it cannot. tide() is the
 * truth: hourly() and timed() sample it into a TimeSeries, and expectRecovered() compares the fit
 * with the same wave table. An empty list of constituents leaves the choice to the analysis, while
 * a given list is fitted in its own order. The random engines have fixed seeds, so a run repeats
 * the one before it.
 */
#include "mathematics/harmonic_analysis.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace ondrava::mathematics {
namespace {

struct Wave {
  const char* name;
  double amplitude;
  double phase;  // degrees
};

// Five constituents and Z0 = 2, in metres of sea level.
const Wave kWaves[] = {
    {"M2", 1.0, 120}, {"S2", 0.45, 200}, {"N2", 0.2, 90}, {"K1", 0.3, 45}, {"O1", 0.25, 300},
};
constexpr double kZ0 = 2.0;
constexpr double kNoise = 0.05;

// The phase is a lag: a wave peaks when speed times hours equals it, so M2 with a phase of 120 and
// about 28.98 degrees an hour first peaks near t = 4.14. Names in kWaves must be known to
// constituentNamed, as its result is dereferenced here.
double tide(double hours) {
  double h = kZ0;
  for (const Wave& w : kWaves) {
    h += w.amplitude * std::cos((constituentNamed(w.name)->speed * hours - w.phase) * std::numbers::pi / 180);
  }
  return h;
}

// Hourly values from t = 0, with seeded white noise.
TimeSeries hourly(int count, double noise = kNoise) {
  std::mt19937 random(27);
  std::normal_distribution<double> gauss(0, noise);
  TimeSeries series;
  for (int i = 0; i < count; ++i) {
    series.hours.push_back(i);
    series.values.push_back(static_cast<float>(tide(i) + gauss(random)));
  }
  return series;
}

const ConstituentFit* fitOf(const HarmonicAnalysis& analysis, std::string_view name) {
  for (const ConstituentFit& c : analysis.constituents) {
    if (c.constituent->name == name) return &c;
  }
  return nullptr;
}

// The remainder brings the difference into -180 to 180, so 359 and 1 are 2 degrees apart rather
// than 358.
double angleApart(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

// Each wave within three of its standard errors, and the errors those of
// white noise: sigma sqrt(2 / n) for an amplitude.
void expectRecovered(const HarmonicAnalysis& analysis, const std::string& what) {
  ASSERT_EQ(analysis.problem, HarmonicProblem::none) << what;
  // For 720 values this is 0.05 * sqrt(2 / 720), about 0.0026; for the 648 of the record with a
  // gap, about 0.0028.
  const double expectedError = kNoise * std::sqrt(2.0 / analysis.count);
  for (const Wave& w : kWaves) {
    const ConstituentFit* fit = fitOf(analysis, w.name);
    ASSERT_NE(fit, nullptr) << what << ' ' << w.name;
    EXPECT_LE(std::fabs(fit->amplitude - w.amplitude), 3 * fit->amplitudeError) << what << ' ' << w.name;
    EXPECT_LE(angleApart(fit->phase, w.phase), 3 * fit->phaseError) << what << ' ' << w.name;
    EXPECT_NEAR(fit->amplitudeError, expectedError, 0.5 * expectedError) << what << ' ' << w.name;
    // An amplitude error turns into a phase error of error / amplitude radians: for N2, 0.0026 /
    // 0.2 is about 0.75 degrees.
    EXPECT_NEAR(fit->phaseError, fit->amplitudeError / w.amplitude * 180 / std::numbers::pi, 0.5 * fit->phaseError)
        << what << ' ' << w.name;
    EXPECT_GT(fit->signalToNoise, 100) << what << ' ' << w.name;
  }
  EXPECT_LE(std::fabs(analysis.z0 - kZ0), 3 * analysis.z0Error) << what;
  EXPECT_NEAR(analysis.residualDeviation, kNoise, 0.2 * kNoise) << what;
  ASSERT_TRUE(analysis.explained) << what;
  // The waves have a variance of half the sum of their squared amplitudes, about 0.70, and the
  // noise 0.0025, so about 0.996 is to be expected.
  EXPECT_GT(*analysis.explained, 0.99) << what;
}

TEST(HarmonicAnalysis, RecoversAMonthOfHourlyTideWithinItsErrors) {
  const HarmonicAnalysis analysis = analyseHarmonics(hourly(720), {});
  EXPECT_EQ(analysis.count, 720);
  EXPECT_EQ(analysis.recordHours, 719);
  expectRecovered(analysis, "30 days");
}

TEST(HarmonicAnalysis, TheChosenConstituentsOfANoiseFreeRecordExactly) {
  std::vector<const Constituent*> chosen;
  for (const Wave& w : kWaves) chosen.push_back(constituentNamed(w.name));
  const HarmonicAnalysis analysis = analyseHarmonics(hourly(720, 0), chosen);
  ASSERT_EQ(analysis.problem, HarmonicProblem::none);
  ASSERT_EQ(analysis.constituents.size(), std::size(kWaves));
  for (std::size_t k = 0; k < std::size(kWaves); ++k) {
    EXPECT_EQ(analysis.constituents[k].constituent->name, kWaves[k].name);
    EXPECT_NEAR(analysis.constituents[k].amplitude, kWaves[k].amplitude, 1e-5);
    EXPECT_NEAR(analysis.constituents[k].phase, kWaves[k].phase, 1e-3);
  }
  EXPECT_NEAR(analysis.z0, kZ0, 1e-5);
  // Half an hour off the samples, so the curve between them is tested too.
  EXPECT_NEAR(fittedValue(analysis, 100.5), tide(100.5), 1e-4);
}

TEST(HarmonicAnalysis, UnevenTimesWithAGap) {
  std::mt19937 random(5);
  std::uniform_real_distribution<double> jitter(-0.3, 0.3);
  std::normal_distribution<double> gauss(0, kNoise);
  TimeSeries series;
  series.timesGiven = true;
  // Hours counted from a distant origin, and three days missing.
  const double origin = 1'000'000;
  for (int i = 0; i < 720; ++i) {
    if (i >= 300 && i < 372) continue;
    // A jitter below half an hour keeps the times rising: neighbours stay at least 0.4 hours
    // apart.
    const double t = i + jitter(random);
    series.hours.push_back(origin + t);
    // The lags in the wave table hold from t = 0, a million hours before this record, so the fit
    // must refer its phases to the zero of the time axis and not to the first value.
    series.values.push_back(static_cast<float>(tide(origin + t) + gauss(random)));
  }
  expectRecovered(analyseHarmonics(series, {}), "uneven, from a distant origin");
}

std::vector<std::string_view> namesOf(const std::vector<ConstituentFit>& constituents) {
  std::vector<std::string_view> names;
  for (const ConstituentFit& c : constituents) names.push_back(c.constituent->name);
  return names;
}

TEST(HarmonicAnalysis, TheRecordChoosesTheConstituentsItResolves) {
  struct Case {
    int count;
    double step;  // hours
    std::vector<std::string_view> names;
  };
  // The span decides which neighbours part: M2 and N2 differ by about 0.544 degrees an hour and
  // need some 661 hours for a full turn, K1 and P1 by 0.082 and need about 4380, more than the
  // longest record here. The order of the names is compared too.
  const Case cases[] = {
      // 15 days: N2 is too close to M2, P1 and K2 to K1 and S2.
      {360, 1, {"M2", "K1", "S2", "O1", "M4", "MS4", "MF", "2N2", "OO1", "M3", "S4", "M6", "M8"}},
      {1440, 1, {"M2",  "K1", "S2", "O1", "N2",  "Q1", "M4",  "MS4", "MF", "MM",
                 "2N2", "L2", "J1", "M1", "OO1", "M3", "MN4", "S4",  "M6", "M8"}},
      // Three-hourly: nothing from 60 degrees an hour on.
      {480,
       3,
       {"M2", "K1", "S2", "O1", "N2", "Q1", "M4", "MS4", "MF", "MM", "2N2", "L2", "J1", "M1", "OO1", "M3", "MN4"}},
  };
  for (const Case& c : cases) {
    TimeSeries series = hourly(c.count);
    // Stretching the times leaves the values as they were, which is enough because the test
    // compares names and not amplitudes. A step of 3 hours puts the Nyquist limit at 180 / 3 = 60
    // degrees an hour, so S4 at exactly 60 is left out.
    for (double& t : series.hours) t *= c.step;
    const HarmonicAnalysis analysis = analyseHarmonics(series, {});
    ASSERT_EQ(analysis.problem, HarmonicProblem::none) << c.count;
    EXPECT_EQ(namesOf(analysis.constituents), c.names) << c.count;
  }
}

TimeSeries timed(std::vector<double> hours) {
  TimeSeries series;
  series.timesGiven = true;
  series.hours = std::move(hours);
  for (const double t : series.hours) series.values.push_back(static_cast<float>(tide(t)));
  return series;
}

TEST(HarmonicAnalysis, RecordsThatCannotBeAnalysedSayWhy) {
  const auto names = [](std::vector<std::string_view> list) {
    std::vector<const Constituent*> chosen;
    for (const auto name : list) chosen.push_back(constituentNamed(name));
    return chosen;
  };
  struct Case {
    const char* what;
    TimeSeries series;
    std::vector<const Constituent*> chosen;
    HarmonicProblem problem;
    // Two values are needed for each unknown, and m constituents with Z0 have 1 + 2m unknowns:
    // three give 7 and so 14 values. Rows that omit this field or the next expect 0.
    int valuesNeeded = 0;
    // Counted from 1: in 0, 1, 2, 2 the repeated time is number 4.
    int valueNumber = 0;
  };
  const Case cases[] = {
      {"five values", hourly(5), {}, HarmonicProblem::tooFewValues, 6},
      {"ten values for seven unknowns", hourly(10), names({"M2", "S2", "K1"}), HarmonicProblem::tooFewValues, 14},
      {"a time twice", timed({0, 1, 2, 2, 3, 4, 5, 6}), {}, HarmonicProblem::equalTimes, 0, 4},
      {"a time going back", timed({0, 1, 2, 1.5, 3, 4, 5, 6}), {}, HarmonicProblem::timeGoesBack, 0, 4},
      {"shorter than any period", timed({0, 0.5, 1, 1.5, 2, 2.5}), {}, HarmonicProblem::nothingResolved},
      {"M2 from eight-hourly values", timed({0, 8, 16, 24, 32, 40, 48, 56, 64, 72}), names({"M2"}),
       HarmonicProblem::aboveNyquist},
      {"SA and SSA in two days", hourly(48), names({"SA", "SSA"}), HarmonicProblem::illConditioned},
      {"K1 and P1 in two days", hourly(48), names({"K1", "P1"}), HarmonicProblem::illConditioned},
  };
  // Eight-hourly values reach 180 / 8 = 22.5 degrees an hour, below M2. In two days K1 and P1
  // drift apart by about 4 degrees, too little to tell one from the other.
  for (const Case& c : cases) {
    const HarmonicAnalysis analysis = analyseHarmonics(c.series, c.chosen);
    EXPECT_EQ(analysis.problem, c.problem) << c.what;
    EXPECT_EQ(analysis.valuesNeeded, c.valuesNeeded) << c.what;
    EXPECT_EQ(analysis.valueNumber, c.valueNumber) << c.what;
    EXPECT_TRUE(analysis.constituents.empty()) << c.what;
  }
  // A month parts them, with errors larger than those of a resolved constituent.
  const HarmonicAnalysis month = analyseHarmonics(hourly(720), names({"M2", "K1", "P1"}));
  ASSERT_EQ(month.problem, HarmonicProblem::none);
  // Over 719 hours K1 and P1 drift about 59 degrees apart, which is solvable but fixes them
  // poorly. Index 1 is K1, index 0 is M2.
  EXPECT_GT(month.constituents[1].amplitudeError, 3 * month.constituents[0].amplitudeError);
}

}  // namespace
}  // namespace ondrava::mathematics
