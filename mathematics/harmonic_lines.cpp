/*
 * Renders one analysis in three layouts, a short screen list, a full fixed-width table and CSV,
 * and words the reason when there is no fit. The two fixed layouts take a single number of
 * decimals from decimalsOf and share their closing lines, while the CSV writes its numbers without
 * that rounding. Screen output splits the constituents by signal to noise: strong ones get a row,
 * the others are only named. Nothing here checks that the fit succeeded, so ask
 * harmonicProblemLines first and use the other layouts when it returns no lines.
 */
#include "mathematics/harmonic_lines.hpp"

#include <algorithm>
#include <cmath>

#include "text/cp866.hpp"
#include "text/number_format.hpp"
#include "text/result_line.hpp"

namespace ondrava::mathematics {
namespace {

using text::ResultLine;

// A signal at least twice its noise.
constexpr float kSignificant = 2;

// Field widths in characters. A screen row takes 5 + 11 + 10 + 8 + 7 = 41 of the 50 columns; a
// change here must keep it within them and be carried over to the header texts.
constexpr int kAmplitudeWidth = 11;
constexpr int kErrorWidth = 10;
constexpr int kResultsWidth = 50;
constexpr int kSpeedWidth = 15;
constexpr int kSpeedDecimals = 7;

// A NaN ratio compares false, so such a constituent is listed among the weak ones.
bool significant(const ConstituentFit& c) { return c.signalToNoise >= kSignificant; }

// Decimals for the amplitudes, Z0 and their errors, the same in every line
// of the table: two significant digits of the smallest error, as far as the
// largest value still fits its field.
int decimalsOf(const HarmonicAnalysis& analysis) {
  // Errors of zero are passed over because they have no logarithm; HUGE_VAL remains when no
  // positive error is found, and four decimals are then used.
  double smallestError = analysis.z0Error > 0 ? analysis.z0Error : HUGE_VAL;
  double largest = std::fabs(analysis.z0);
  for (const ConstituentFit& c : analysis.constituents) {
    if (c.amplitudeError > 0) smallestError = std::min<double>(smallestError, c.amplitudeError);
    largest = std::max<double>(largest, c.amplitude);
  }
  // An error of 0.0123 has a logarithm of -1.9, floored to -2, which gives 3 decimals and shows
  // 0.012; an error of 3.4 gives 1.
  int decimals = std::isfinite(smallestError) ? 1 - static_cast<int>(std::floor(std::log10(smallestError))) : 4;
  // Beyond its field a value is asterisks whatever the decimals.
  const int digits = largest >= 1 ? static_cast<int>(std::floor(std::log10(std::min(largest, 1e30)))) + 1 : 1;
  // Three of the 11 characters are kept for the sign, the point and a blank, so a largest value of
  // 123.4 allows 5 decimals at most. The inner max keeps the upper bound from falling below 0,
  // which clamp does not permit.
  return std::clamp(decimals, 0, std::max(0, kAmplitudeWidth - 3 - digits));
}

ResultLine& amplitudeFields(ResultLine& line, double value, double error, int decimals) {
  return line.f(kAmplitudeWidth, decimals, value).f(kErrorWidth, decimals, error);
}

// A lag that rounds to 360.00 in the table is 0.00.
double shownPhase(float phase) { return phase >= 359.995f ? 0.0 : phase; }

std::string name(const ConstituentFit& c) {
  std::string text(c.constituent->name);
  // Pads short names to the column of five and cuts longer ones, so the fields after it stay
  // aligned.
  text.resize(5, ' ');
  return text;
}

std::string recordLine(const HarmonicAnalysis& analysis) {
  return ResultLine().text("Гармонический анализ, T=").f(9, 1, analysis.recordHours).text(" ч").str();
}

// Z0 below the constituents (in the speed column too when the table has
// one), the variance explained and the phase convention.
std::vector<std::string> closingLines(const HarmonicAnalysis& analysis, int decimals, bool speeds) {
  ResultLine z0;
  z0.text("Z0   ");
  // Z0 does not oscillate, so its speed is 0; the field also keeps its amplitude under the right
  // heading.
  if (speeds) z0.f(kSpeedWidth, kSpeedDecimals, 0);
  amplitudeFields(z0, analysis.z0, analysis.z0Error, decimals);
  ResultLine explained;
  // The share is kept as a fraction, so 0.873 becomes 87.3; NAN stands in for a constant record,
  // which has no share.
  explained.text("Объяснено дисперсии:").f(7, 1, analysis.explained ? 100 * *analysis.explained : NAN).text(" %");
  ResultLine deviation;
  deviation.text("СКО остатка:   ").f(kErrorWidth, decimals, analysis.residualDeviation);
  return {z0.str(), explained.str(), deviation.str(), text::toCp866("Фаза - запаздывание от t=0 оси времени файла;"),
          text::toCp866("без узловых поправок и астрономических аргументов")};
}

// The names of the constituents below the significance, in lines of the results window.
std::vector<std::string> weakLines(const HarmonicAnalysis& analysis) {
  std::vector<std::string> lines;
  // Code page 866 has one byte a character, so size() counts columns in the wrapping test below.
  std::string line = text::toCp866("С/Ш < 2:");
  bool any = false;
  for (const ConstituentFit& c : analysis.constituents) {
    if (significant(c)) continue;
    // The 1 is the blank before the name. A line ends at 49 columns at most: with 46 filled, a
    // name of three letters would make 50 and moves to the next line.
    if (static_cast<int>(line.size() + 1 + c.constituent->name.size()) >= kResultsWidth) {
      lines.push_back(line);
      line.clear();
    }
    line += ' ';
    line += c.constituent->name;
    any = true;
  }
  // Without a weak constituent the heading alone is dropped and no line is returned.
  if (any) lines.push_back(line);
  return lines;
}

}  // namespace

std::vector<std::string> harmonicScreenLines(const HarmonicAnalysis& analysis) {
  // Computed over all constituents, including the weak ones that get no row, so the screen and the
  // table show the same decimals.
  const int decimals = decimalsOf(analysis);
  std::vector<std::string> lines = {recordLine(analysis), text::toCp866("Волна  Амплитуда    Погр.  Фаза,°  Погр.")};
  for (const ConstituentFit& c : analysis.constituents) {
    if (!significant(c)) continue;
    ResultLine line;
    line.text(name(c));
    amplitudeFields(line, c.amplitude, c.amplitudeError, decimals).f(8, 2, shownPhase(c.phase)).f(7, 2, c.phaseError);
    lines.push_back(line.str());
  }
  const std::vector<std::string> weak = weakLines(analysis);
  lines.insert(lines.end(), weak.begin(), weak.end());
  const std::vector<std::string> closing = closingLines(analysis, decimals, false);
  lines.insert(lines.end(), closing.begin(), closing.end());
  return lines;
}

std::vector<std::string> harmonicTableLines(const HarmonicAnalysis& analysis) {
  const int decimals = decimalsOf(analysis);
  std::vector<std::string> lines = {
      recordLine(analysis), text::toCp866("Волна    Скорость,°/ч  Амплитуда    Погр.  Фаза,°  Погр.        С/Ш")};
  for (const ConstituentFit& c : analysis.constituents) {
    ResultLine line;
    line.text(name(c)).f(kSpeedWidth, kSpeedDecimals, c.constituent->speed);
    amplitudeFields(line, c.amplitude, c.amplitudeError, decimals)
        .f(8, 2, shownPhase(c.phase))
        .f(7, 2, c.phaseError)
        .f(11, 1, c.signalToNoise);
    lines.push_back(line.str());
  }
  const std::vector<std::string> closing = closingLines(analysis, decimals, true);
  lines.insert(lines.end(), closing.begin(), closing.end());
  return lines;
}

std::vector<std::string> harmonicCsvLines(const HarmonicAnalysis& analysis) {
  std::string summary = "# values: " + std::to_string(analysis.count) + ", record length (h): ";
  text::appendShortest(summary, analysis.recordHours);
  summary += ", residual standard deviation: ";
  text::appendShortest(summary, analysis.residualDeviation);
  summary += ", share of variance explained: ";
  // A fraction from 0 to 1 here, not the percentage of the fixed layouts.
  if (analysis.explained) {
    text::appendShortest(summary, *analysis.explained);
  } else {
    summary += "none";
  }
  std::vector<std::string> lines = {
      "# harmonic analysis by least squares; amplitudes and Z0 in the unit of the values",
      "# phases: lags in degrees behind t = 0 of the file's time axis, without nodal corrections or astronomical "
      "arguments",
      summary, "constituent,speed_deg_per_h,amplitude,amplitude_error,phase_deg,phase_error_deg,signal_to_noise"};
  std::string z0 = "Z0,0,";
  text::appendShortest(z0, analysis.z0);
  z0 += ',';
  text::appendShortest(z0, analysis.z0Error);
  // Z0 has no phase, phase error or ratio; the three commas leave those fields empty and keep the
  // row at seven columns like the header.
  lines.push_back(z0 + ",,,");
  for (const ConstituentFit& c : analysis.constituents) {
    std::string line(c.constituent->name);
    // A braced list needs a single type, so the double speed has its own loop and the floats below
    // are not widened to double.
    for (const double value : {c.constituent->speed}) {
      line += ',';
      text::appendShortest(line, value);
    }
    // The order must match the header row. The phase goes out as stored, without the rounding to
    // 0.00 that shownPhase does for two decimals.
    for (const float value : {c.amplitude, c.amplitudeError, c.phase, c.phaseError, c.signalToNoise}) {
      line += ',';
      text::appendShortest(line, value);
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> harmonicProblemLines(const HarmonicAnalysis& analysis) {
  switch (analysis.problem) {
    case HarmonicProblem::none:
      return {};
    case HarmonicProblem::tooFewValues:
      // Both counts come from whichever check failed: 6 needed when the record is too short for
      // any fit, or twice the unknowns of the chosen set.
      return {ResultLine()
                  .text("Мало значений: N=")
                  .integer(analysis.count)
                  .text(", нужно не менее ")
                  .integer(analysis.valuesNeeded)
                  .str(),
              text::toCp866("(по два на каждое неизвестное).")};
    case HarmonicProblem::equalTimes:
      return {
          ResultLine().text("Время значения ").integer(analysis.valueNumber).text(" равно времени предыдущего.").str()};
    case HarmonicProblem::timeGoesBack:
      return {
          ResultLine().text("Время значения ").integer(analysis.valueNumber).text(" меньше времени предыдущего.").str(),
          text::toCp866("Время должно возрастать.")};
    case HarmonicProblem::nothingResolved:
      return {text::toCp866("Запись не разрешает ни одной волны"), text::toCp866("(слишком коротка или редка).")};
    case HarmonicProblem::aboveNyquist:
      // The pointer is set only together with this problem and is null otherwise, so it may be
      // followed in this case alone.
      return {ResultLine().text("Волна ").text(analysis.aboveNyquist->name).text(" быстрее частоты Найквиста").str(),
              text::toCp866("для шага времени этой записи.")};
    case HarmonicProblem::illConditioned:
      // The condition may be infinite here, when the solve stopped at a column that depends on the
      // others.
      return {text::toCp866("Запись не разделяет выбранные волны:"),
              ResultLine().text("число обусловленности").e(11, 3, analysis.condition).text(".").str()};
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return {};
}

}  // namespace ondrava::mathematics
