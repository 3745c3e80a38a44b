#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "mathematics/data_file.hpp"
#include "mathematics/tidal_constituents.hpp"

namespace ondrava::mathematics {

// Why a record was not analysed.
enum class HarmonicProblem {
  none,
  tooFewValues,     // fewer than two values an unknown
  equalTimes,       // two values at one time
  timeGoesBack,     // a time earlier than the one before it
  nothingResolved,  // the record is too short for any constituent
  aboveNyquist,     // a constituent chosen that the sampling cannot see
  illConditioned,   // constituents chosen that the record cannot tell apart
};

// One constituent of the fit; the errors are standard errors.
struct ConstituentFit {
  const Constituent* constituent = nullptr;
  float amplitude = 0;  // in the unit of the values
  float amplitudeError = 0;
  float phase = 0;  // lag behind t = 0 of the time axis, degrees, 0 up to 360
  float phaseError = 0;
  float signalToNoise = 0;  // amplitude^2 / amplitudeError^2; NaN when both are zero
};

// The fit of h(t) = Z0 + sum of A cos(speed t - g), or why there is none.
struct HarmonicAnalysis {
  HarmonicProblem problem = HarmonicProblem::none;
  int count = 0;
  double recordHours = 0;  // the last time less the first
  int valuesNeeded = 0;    // tooFewValues
  int valueNumber = 0;     // equalTimes, timeGoesBack: the later value's, from 1
  const Constituent* aboveNyquist = nullptr;
  double condition = 0;  // of the design, its columns scaled to unit length
  float z0 = 0;
  float z0Error = 0;
  float residualDeviation = 0;     // sqrt of the residual sum of squares over n less the unknowns
  std::optional<float> explained;  // share of the variance about the mean, 0..1; none for a constant record
  std::vector<ConstituentFit> constituents;
};

// Beyond this condition the record cannot tell the chosen constituents
// apart: its errors would be a hundred times those of constituents it
// resolves (K1 and P1 in two days). The constituents the Rayleigh
// criterion keeps stay near 2.
inline constexpr double kMostCondition = 100;

// The least-squares fit, in double precision, of the constituents chosen or,
// when none are, of those the record resolves; Z0 always. Times need not be
// evenly spaced, but must increase.
HarmonicAnalysis analyseHarmonics(const TimeSeries& series, std::span<const Constituent* const> chosen);

// The value of the fit at a time, hours.
double fittedValue(const HarmonicAnalysis& analysis, double hours);

}  // namespace ondrava::mathematics
