/*
 * Fits a mean level and a set of tidal constituents to a time series by least squares.
 * analyseHarmonics first has constituentsToFit check the record and settle the constituents, then
 * feeds one design row per value to LeastSquares and turns each solved cosine and sine pair into
 * amplitude and phase. The column order set in designRow is relied on again when the solution and
 * covariances are read back. Any problem ends the work early and is reported in the result, so the
 * fitted fields count only when problem is none.
 */
#include "mathematics/harmonic_analysis.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "mathematics/least_squares.hpp"

namespace ondrava::mathematics {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// The angle speed t, reduced to one turn before it is turned into radians,
// so that hours counted from a distant origin keep their phase.
double radiansAt(double speed, double hours) {
  // At 30 degrees an hour, 25 hours are 2.083 turns, of which 0.083 is kept: 30 degrees. Since
  // floor rounds down, a negative time also lands within 0 to 1 turn: -1 hour gives 0.917.
  const double turns = speed * hours / 360;
  return (turns - std::floor(turns)) * (2 * std::numbers::pi);
}

// The typical sampling interval: the median step, which gaps do not move.
double samplingInterval(std::span<const double> hours) {
  // Needs two times at least, or there is no step to take the median of; constituentsToFit checks
  // the count first.
  std::vector<double> steps(hours.size() - 1);
  for (std::size_t i = 1; i < hours.size(); ++i) steps[i - 1] = hours[i] - hours[i - 1];
  const auto middle = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2);
  std::nth_element(steps.begin(), middle, steps.end());
  return *middle;
}

// Z0, then the cosine and the sine of each constituent.
void designRow(std::span<const Constituent* const> constituents, double hours, std::vector<double>& row) {
  row[0] = 1;
  for (std::size_t k = 0; k < constituents.size(); ++k) {
    const double angle = radiansAt(constituents[k]->speed, hours);
    row[2 * k + 1] = std::cos(angle);
    row[2 * k + 2] = std::sin(angle);
  }
}

// Amplitude and phase of a cos + b sin, their errors by linear propagation
// of the covariance of a and b.
ConstituentFit polar(const Constituent* constituent, double a, double b, double caa, double cbb, double cab) {
  const double a2 = a * a + b * b;
  const double amplitude = std::sqrt(a2);
  // With a = 3, b = 4, both variances 0.01 and no covariance, the amplitude is 5 and its variance
  // 0.25 / 25 = 0.01. If a and b are both zero, the errors and the ratio come out NaN.
  const double amplitudeVariance = (a * a * caa + b * b * cbb + 2 * a * b * cab) / a2;
  const double phaseVariance = (b * b * caa + a * a * cbb - 2 * a * b * cab) / (a2 * a2);
  // a is A cos g and b is A sin g, hence the order of the arguments. atan2 gives -180 to 180
  // degrees, so a = 0, b = -1 yields -90, shown as 270.
  double phase = std::atan2(b, a) / kRadiansPerDegree;
  if (phase < 0) phase += 360;
  ConstituentFit fit;
  fit.constituent = constituent;
  fit.amplitude = static_cast<float>(amplitude);
  fit.amplitudeError = static_cast<float>(std::sqrt(amplitudeVariance));
  // Rounding may carry 359.99999 up to 360 in single precision.
  fit.phase = static_cast<float>(phase) >= 360.0f ? 0.0f : static_cast<float>(phase);
  fit.phaseError = static_cast<float>(std::sqrt(phaseVariance) / kRadiansPerDegree);
  fit.signalToNoise = static_cast<float>(a2 / amplitudeVariance);
  return fit;
}

// The first problem of the time axis, or none.
HarmonicProblem timeAxisProblem(std::span<const double> hours, int& valueNumber) {
  for (std::size_t i = 1; i < hours.size(); ++i) {
    if (hours[i] > hours[i - 1]) continue;
    valueNumber = static_cast<int>(i) + 1;
    return hours[i] == hours[i - 1] ? HarmonicProblem::equalTimes : HarmonicProblem::timeGoesBack;
  }
  return HarmonicProblem::none;
}

// The constituents to fit, or none with the problem of the record in the result.
std::vector<const Constituent*> constituentsToFit(const TimeSeries& series, std::span<const Constituent* const> chosen,
                                                  HarmonicAnalysis& result) {
  const std::span<const double> hours = series.hours;
  // Z0 and one constituent at least.
  constexpr int kFewestUnknowns = 3;
  // Six values at least, tested before anything else because the steps below take the first and
  // last time and the median step.
  if (result.count < 2 * kFewestUnknowns) {
    result.problem = HarmonicProblem::tooFewValues;
    result.valuesNeeded = 2 * kFewestUnknowns;
    return {};
  }
  // Must precede the sampling interval: strictly increasing times make every step positive, so the
  // division by the median is sound.
  result.problem = timeAxisProblem(hours, result.valueNumber);
  if (result.problem != HarmonicProblem::none) return {};
  result.recordHours = hours.back() - hours.front();
  // Half a turn per sampling step, in degrees an hour: 180 for hourly values, 60 for one every
  // three hours.
  const double nyquist = 180 / samplingInterval(hours);
  std::vector<const Constituent*> constituents(chosen.begin(), chosen.end());
  if (chosen.empty()) constituents = resolvedConstituents(result.recordHours, nyquist);
  if (constituents.empty()) {
    result.problem = HarmonicProblem::nothingResolved;
    return {};
  }
  const int unknowns = 1 + 2 * static_cast<int>(constituents.size());
  // Four constituents make 9 unknowns and so need 18 values.
  if (result.count < 2 * unknowns) {
    result.problem = HarmonicProblem::tooFewValues;
    result.valuesNeeded = 2 * unknowns;
    return {};
  }
  for (const Constituent* constituent : constituents) {
    // A speed exactly at the limit is refused too.
    if (constituent->speed < nyquist) continue;
    result.problem = HarmonicProblem::aboveNyquist;
    result.aboveNyquist = constituent;
    return {};
  }
  return constituents;
}

}  // namespace

HarmonicAnalysis analyseHarmonics(const TimeSeries& series, std::span<const Constituent* const> chosen) {
  HarmonicAnalysis result;
  result.count = series.count();
  const std::vector<const Constituent*> constituents = constituentsToFit(series, chosen, result);
  if (result.problem != HarmonicProblem::none) return result;

  const int unknowns = 1 + 2 * static_cast<int>(constituents.size());
  LeastSquares equations(unknowns);
  std::vector<double> row(static_cast<std::size_t>(unknowns));
  for (int i = 0; i < result.count; ++i) {
    designRow(constituents, series.hours[i], row);
    equations.add(row, series.values[i]);
  }
  const LeastSquares::Fit fit = equations.solve();
  result.condition = fit.condition;
  // Written as a negation so that NaN is refused as well. A solve that meets a dependent column
  // returns an infinite condition and an empty solution, so this test must come before the
  // solution is read.
  if (!(fit.condition <= kMostCondition)) {
    result.problem = HarmonicProblem::illConditioned;
    return result;
  }
  double mean = 0;
  for (const float value : series.values) mean += value;
  mean /= result.count;
  double deviationSquares = 0;
  for (const float value : series.values) deviationSquares += (value - mean) * (value - mean);
  // The count is at least twice the unknowns here, so the divisor is never zero.
  const double variance = fit.residualSquares / (result.count - unknowns);
  const auto covariance = [&](int i, int j) { return variance * fit.inverseGram[i * unknowns + j]; };
  const std::vector<double>& x = fit.solution;
  result.z0 = static_cast<float>(x[0]);
  result.z0Error = static_cast<float>(std::sqrt(covariance(0, 0)));
  result.residualDeviation = static_cast<float>(std::sqrt(variance));
  // A constant record has no variance to explain, so the share stays unset. Elsewhere rounding
  // could push it just below zero, hence the max.
  if (deviationSquares > 0) {
    result.explained = static_cast<float>(std::max(0.0, 1 - fit.residualSquares / deviationSquares));
  }
  for (std::size_t k = 0; k < constituents.size(); ++k) {
    // Column 0 is Z0, so the first constituent has its cosine and sine in columns 1 and 2, the
    // second in 3 and 4.
    const int c = 2 * static_cast<int>(k) + 1;
    result.constituents.push_back(
        polar(constituents[k], x[c], x[c + 1], covariance(c, c), covariance(c + 1, c + 1), covariance(c, c + 1)));
  }
  return result;
}

double fittedValue(const HarmonicAnalysis& analysis, double hours) {
  double value = analysis.z0;
  for (const ConstituentFit& c : analysis.constituents) {
    value += c.amplitude * std::cos(radiansAt(c.constituent->speed, hours) - c.phase * kRadiansPerDegree);
  }
  return value;
}

}  // namespace ondrava::mathematics
