#include <array>

#include "oceanology/echo_lines.hpp"
#include "oceanology/group_items.hpp"
#include "seawater/conductivity.hpp"
#include "seawater/density_derivatives.hpp"
#include "seawater/density_inversion.hpp"
#include "seawater/equation_of_state.hpp"
#include "seawater/pressure_depth.hpp"

namespace ondrava::oceanology {
namespace {

using text::ResultLine;
using namespace seawater;

constexpr float kPressureTolerance = 0.01f;
constexpr float kDensityTolerance = 0.001f;
constexpr int kIterationLimit = 10;

// Items whose line 2 is a label and one E10.4 value of a routine of (S, T, P).
template <float (*routine)(float, float, float)>
int coefficient(const InputValues& x, ui::MessageLines& lines, std::string_view label, std::string_view unit) {
  lines.set(1, pressureTemperatureSalinity(x));
  lines.set(2, ResultLine().text(label).e(10, 4, routine(x[2], x[1], x[0])).text(unit));
  return 2;
}

// Items whose lines 2-4 are the three derivatives by T, S and P in F9.7.
int derivatives(const InputValues& x, ui::MessageLines& lines, const std::array<float, 3>& values,
                std::string_view label, const std::array<std::string_view, 3>& units) {
  lines.set(1, pressureTemperatureSalinity(x));
  constexpr std::string_view by[] = {" по T═►", " по S═►", " по P═►"};
  for (int i = 0; i < 3; ++i) {
    lines.set(2 + i, ResultLine().text(label).text(by[i]).f(9, 7, values[i]).text(units[i]));
  }
  return 4;
}

int conventionalFromSigma(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  lines.set(1, ResultLine().text("Аномалия плотности═►").f(8, 3, x[0]));
  lines.set(2, ResultLine().text("Условный уд. объем═►").f(8, 3, conventionalVolumeFromSigma(x[0])));
  return 2;
}

int depth(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  lines.set(1, ResultLine().text("P=").i(5, x[0]).text(" Fi=").f(5, 2, x[1]));
  lines.set(2, ResultLine().text("Z═► ").f(7, 1, depthFromPressure(x[0], x[1])).text(" м"));
  return 2;
}

int pressure(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  int iterations = 0;
  const float r = pressureFromDepth(x[0], x[1], kPressureTolerance, kIterationLimit, iterations);
  lines.set(1, ResultLine().text("Z=").i(5, x[0]).text(" Fi=").f(5, 2, x[1]));
  lines.set(2, ResultLine().text("P═►").f(7, 1, r).text(" дцб"));
  return 2;
}

int compressibility(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  return coefficient<isothermalCompressibility>(x, lines, "Коэфф. изотерм. сжимаемости═►", " 1/дцб");
}

int inSituDensity(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  const float r = density(x[2], x[1], x[0]);
  lines.set(1, pressureTemperatureSalinity(x));
  lines.set(2, ResultLine().text("Плотность (кг/м^3):"));
  lines.set(3, ResultLine().text("in situ═► ").f(8, 3, r).text("; аном.═►").f(8, 3, r - 1000.0f));
  return 3;
}

int densityDerivatives(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  const float s = x[2], t = x[1], p = x[0];
  return derivatives(x, lines, {densityDerivativeT(s, t, p), densityDerivativeS(s, t, p), densityDerivativeP(s, t, p)},
                     "Производная плотн.", {" кг/(T°C*м^3)", " кг/(пр.*м^3)", " кг/(дцб*м^3)"});
}

int volumeDerivatives(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  const float s = x[2], t = x[1], p = x[0];
  return derivatives(
      x, lines,
      {specificVolumeDerivativeT(s, t, p), specificVolumeDerivativeS(s, t, p), specificVolumeDerivativeP(s, t, p)},
      "Производная уд.об.", {" м^3/(T°C*кг)", " м^3/(пр.*кг)", " м^3/(дцб*кг)"});
}

int halineCoefficient(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  return coefficient<halineContraction>(x, lines, "Коэфф. cолен. сжатия═►", " 1/пром.");
}

int salinityOfDensity(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  // Stands in for a solver held by the item's run, so the answer still
  // carries to the next typed value.
  static SalinityFromDensity solver;
  int iterations = 0;
  const float r = solver.solve(x[1], x[2], x[0], kDensityTolerance, kIterationLimit, iterations);
  lines.set(1, ResultLine().text("P=").i(5, x[0]).text(" T=").f(6, 3, x[1]).text(" Плотность=").f(8, 3, x[2]));
  lines.set(2, ResultLine().text("Соленость═► ").f(8, 3, r));
  return 2;
}

int temperatureOfDensity(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  int iterations = 0;
  const float r = temperatureFromDensity(x[1], x[2], x[0], kDensityTolerance, kIterationLimit, iterations);
  lines.set(1, ResultLine().text("P=").i(5, x[0]).text(" S=").f(6, 3, x[1]).text(" Плотность=").f(8, 3, x[2]));
  lines.set(2, ResultLine().text("Температура═► ").f(8, 3, r));
  return 2;
}

int expansionCoefficient(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  return coefficient<thermalExpansion>(x, lines, "Коэфф. терм. расширения═►", " 1/T°C");
}

int thermohaline(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  return coefficient<thermohalineDerivative>(x, lines, "Термохалин. производная═►", " пр./T°C");
}

int volume(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  float surfaceVolume = 0, surfaceConventional = 0, referenceAnomaly = 0, conventional = 0, anomaly = 0;
  const float r =
      specificVolume(x[2], x[1], x[0], surfaceVolume, surfaceConventional, referenceAnomaly, conventional, anomaly);
  lines.set(1, pressureTemperatureSalinity(x));
  lines.set(2, ResultLine().text("Уд. объем (м^3/кг): in situ═►").e(12, 6, r));
  lines.set(3, ResultLine().text("услов.═►").f(8, 3, conventional).text("; аном.*1e8═►").f(8, 3, anomaly * 1e8f));
  return 3;
}

int conventionalFromVolume(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  lines.set(1, ResultLine().text("Уд. объем (м^3/кг)═►").e(12, 6, x[0]));
  lines.set(2, ResultLine().text("Условный уд. объем═►").f(8, 3, conventionalVolumeFromSpecificVolume(x[0])));
  return 2;
}

int sigmaFromConventional(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  lines.set(1, ResultLine().text("Условный уд. объем═►").f(8, 3, x[0]));
  lines.set(2, ResultLine().text("Аномалия плотности═►").f(8, 3, sigmaFromConventionalVolume(x[0])));
  return 2;
}

int salinityOfConductivity(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  lines.set(1, ResultLine().text("P=").i(5, x[0]).text(" T=").f(7, 3, x[1]).text(" Cond=").f(9, 7, x[2]));
  lines.set(2, ResultLine().text("Соленость═► ").f(8, 3, salinityFromConductivity(x[2], x[1], x[0])));
  return 2;
}

constexpr std::array<SingleValueItem, 16> kItems = {{
    {"Аномалия плотности═►", 1, conventionalFromSigma},
    {"P,Fi═►", 2, depth},
    {"Z,Fi═►", 2, pressure},
    {"P,T,S═►", 3, compressibility},
    {"P,T,S═►", 3, inSituDensity},
    {"P,T,S═►", 3, densityDerivatives},
    {"P,T,S═►", 3, volumeDerivatives},
    {"P,T,S═►", 3, halineCoefficient},
    {"P,T,Плотность═►", 3, salinityOfDensity},
    {"P,S,Плотность═►", 3, temperatureOfDensity},
    {"P,T,S═►", 3, expansionCoefficient},
    {"P,T,S═►", 3, thermohaline},
    {"P,T,S═►", 3, volume},
    {"Уд. объем (м^3/кг)═►", 1, conventionalFromVolume},
    {"Условный уд. объем═►", 1, sigmaFromConventional},
    {"P,T,Cond═►", 3, salinityOfConductivity},
}};

}  // namespace

std::span<const SingleValueItem> equationOfStateItems() { return kItems; }

}  // namespace ondrava::oceanology
