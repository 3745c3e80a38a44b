/*
 * Computes the equation-of-state items and lays out their result lines. A table row joins a menu
 * text to a prompt, a number of values and a handler; the handler receives the typed values in the
 * order of the prompt, echoes them first and then adds what the seawater routines return. Two
 * templates carry the layouts that several items share, one for a single coefficient and one for a
 * set of three derivatives. The handlers keep no state of their own; the salinity solver is the
 * one thing taken from the context.
 */
#include <array>

#include "oceanology/echo_lines.hpp"
#include "oceanology/item_table.hpp"
#include "seawater/seawater.hpp"

namespace ondrava::oceanology {
namespace {

using text::ResultLine;
using ui::ResultLines;
using namespace seawater;

// Passed to the pressure inversion; the salinity and temperature inversions share the density
// tolerance below, and all three share the iteration limit.
constexpr float kPressureTolerance = 0.01f;
constexpr float kDensityTolerance = 0.001f;
constexpr int kIterationLimit = 10;

// Items whose line 2 is a label and one E10.4 value of a routine of (S, T, P).
template <float (*routine)(float, float, float)>
ResultLines coefficient(const InputValues& x, std::string_view label, std::string_view unit) {
  // The form is typed as P, T, S but the routines take S, T, P, hence the reversed indices; all
  // three are floats, so the compiler would not notice a swap. std::move makes the end of the
  // chain an rvalue, so the finished lines can be moved into the return value rather than copied.
  return std::move(ResultLines()
                       .add(pressureTemperatureSalinity(x))
                       .add(ResultLine().text(label).e(10, 4, routine(x[2], x[1], x[0])).text(unit)));
}

// Items whose lines 2-4 are the three derivatives by T, S and P. Those of
// the specific volume are too small for a fixed point and take the exponent
// form.
enum class DerivativeForm { fixed, exponent };

// The routines are template arguments in the order T, S, P, which the units must follow too,
// although each routine is itself called with (S, T, P).
template <float (*byT)(float, float, float), float (*byS)(float, float, float), float (*byP)(float, float, float)>
ResultLines derivatives(const InputValues& x, DerivativeForm form, std::string_view label,
                        const std::array<std::string_view, 3>& units) {
  const float s = x[2], t = x[1], p = x[0];
  // values, by and units are read with the same index below, so their orders have to agree: index
  // 0 is the derivative by T, 1 by S, 2 by P.
  const std::array<float, 3> values = {byT(s, t, p), byS(s, t, p), byP(s, t, p)};
  constexpr std::string_view by[] = {" по T═►", " по S═►", " по P═►"};
  ResultLines lines;
  lines.add(pressureTemperatureSalinity(x));
  for (int i = 0; i < 3; ++i) {
    ResultLine line;
    line.text(label).text(by[i]);
    // F9.7 spends eight of its nine columns on the point and the decimals, which leaves one for a
    // digit or a sign. That is enough for small derivatives of the density.
    if (form == DerivativeForm::fixed) {
      line.f(9, 7, values[i]);
    } else {
      line.e(10, 4, values[i]);
    }
    lines.add(line.text(units[i]));
  }
  return lines;
}

// "P=" or "Z=" I5 and the latitude in F6.2, so that a southern one fits.
ResultLine levelAndLatitude(std::string_view label, const InputValues& x) {
  return std::move(ResultLine().text(label).i(5, x[0]).text(" Fi=").f(6, 2, x[1]));
}

ResultLines conventionalFromSigma(const InputValues& x, ItemContext&) {
  return std::move(ResultLines()
                       .add(ResultLine().text("Аномалия плотности═►").f(8, 3, x[0]))
                       .add(ResultLine().text("Условный уд. объем═►").f(8, 3, conventionalVolumeFromSigma(x[0]))));
}

ResultLines depth(const InputValues& x, ItemContext&) {
  return std::move(ResultLines()
                       .add(levelAndLatitude("P=", x))
                       .add(ResultLine().text("Z═► ").f(7, 1, depthFromPressure(x[0], x[1])).text(" м")));
}

ResultLines pressure(const InputValues& x, ItemContext&) {
  // Finding the pressure from a depth is an iterative inversion, so it takes a tolerance and a
  // limit. It returns a structure, of which only the pressure is printed.
  const float r = pressureFromDepth(x[0], x[1], kPressureTolerance, kIterationLimit).pressure;
  return std::move(ResultLines().add(levelAndLatitude("Z=", x)).add(ResultLine().text("P═►").f(7, 1, r).text(" дцб")));
}

ResultLines compressibility(const InputValues& x, ItemContext&) {
  return coefficient<isothermalCompressibility>(x, "Коэфф. изотерм. сжимаемости═►", " 1/дцб");
}

ResultLines inSituDensity(const InputValues& x, ItemContext&) {
  // Computed once and printed twice, in full and less 1000 kg/m^3: a density of 1027.500 has the
  // anomaly 27.500.
  const float r = density(x[2], x[1], x[0]);
  return std::move(ResultLines()
                       .add(pressureTemperatureSalinity(x))
                       .add(ResultLine().text("Плотность (кг/м^3):"))
                       .add(ResultLine().text("in situ═► ").f(8, 3, r).text("; аном.═►").f(8, 3, r - 1000.0f)));
}

// The units are listed by T, S and P like the routines; changing the order of one list means
// changing the other.
ResultLines densityDerivatives(const InputValues& x, ItemContext&) {
  return derivatives<densityDerivativeT, densityDerivativeS, densityDerivativeP>(
      x, DerivativeForm::fixed, "Производная плотн.", {" кг/(T°C*м^3)", " кг/(пр.*м^3)", " кг/(дцб*м^3)"});
}

ResultLines volumeDerivatives(const InputValues& x, ItemContext&) {
  return derivatives<specificVolumeDerivativeT, specificVolumeDerivativeS, specificVolumeDerivativeP>(
      x, DerivativeForm::exponent, "Производная уд.об.", {" м^3/(T°C*кг)", " м^3/(пр.*кг)", " м^3/(дцб*кг)"});
}

ResultLines halineCoefficient(const InputValues& x, ItemContext&) {
  return coefficient<halineContraction>(x, "Коэфф. cолен. сжатия═►", " 1/пром.");
}

// The one handler here that uses its context: the solver object lives there and so outlasts the
// call, while the other routines are plain functions.
ResultLines salinityOfDensity(const InputValues& x, ItemContext& context) {
  // The form gives P, T and density; solve takes T, density and P.
  const float r = context.salinityFromDensity.solve(x[1], x[2], x[0], kDensityTolerance, kIterationLimit).salinity;
  return std::move(
      ResultLines()
          .add(ResultLine().text("P=").i(5, x[0]).text(" T=").f(6, 3, x[1]).text(" Плотность=").f(8, 3, x[2]))
          .add(ResultLine().text("Соленость═► ").f(8, 3, r)));
}

ResultLines temperatureOfDensity(const InputValues& x, ItemContext&) {
  // Here the second field is the salinity, where salinityOfDensity has the temperature; the
  // argument order is otherwise the same, with the density next and P last.
  const float r = temperatureFromDensity(x[1], x[2], x[0], kDensityTolerance, kIterationLimit).temperature;
  return std::move(
      ResultLines()
          .add(ResultLine().text("P=").i(5, x[0]).text(" S=").f(6, 3, x[1]).text(" Плотность=").f(8, 3, x[2]))
          .add(ResultLine().text("Температура═► ").f(8, 3, r)));
}

ResultLines expansionCoefficient(const InputValues& x, ItemContext&) {
  return coefficient<thermalExpansion>(x, "Коэфф. терм. расширения═►", " 1/T°C");
}

ResultLines thermohaline(const InputValues& x, ItemContext&) {
  return coefficient<thermohalineDerivative>(x, "Термохалин. производная═►", " пр./T°C");
}

ResultLines volume(const InputValues& x, ItemContext&) {
  // One call yields all three volumes, so the in situ value, the conventional one and the anomaly
  // belong to the same S, T and P.
  const SpecificVolumes v = specificVolumes(x[2], x[1], x[0]);
  return std::move(ResultLines()
                       .add(pressureTemperatureSalinity(x))
                       .add(ResultLine().text("Уд. объем (м^3/кг): in situ═►").e(12, 6, v.specificVolume))
                       .add(ResultLine()
                                .text("услов.═►")
                                .f(8, 3, v.conventionalVolume)
                                .text("; аном.*1e8═►")
                                .f(8, 3, v.anomaly * 1e8f)));
}

// Takes the specific volume itself, in m^3/kg, and echoes it in exponent form, since three
// decimals would leave almost nothing of a value near 0.001.
ResultLines conventionalFromVolume(const InputValues& x, ItemContext&) {
  return std::move(
      ResultLines()
          .add(ResultLine().text("Уд. объем (м^3/кг)═►").e(12, 6, x[0]))
          .add(ResultLine().text("Условный уд. объем═►").f(8, 3, conventionalVolumeFromSpecificVolume(x[0]))));
}

// The counterpart of conventionalFromSigma, with the same two labels in the opposite order: the
// echo is now the conventional volume and the result the anomaly.
ResultLines sigmaFromConventional(const InputValues& x, ItemContext&) {
  return std::move(ResultLines()
                       .add(ResultLine().text("Условный уд. объем═►").f(8, 3, x[0]))
                       .add(ResultLine().text("Аномалия плотности═►").f(8, 3, sigmaFromConventionalVolume(x[0]))));
}

// The conductivity is typed last but passed first. Its echo in F9.7 has a single column before the
// point, so a value of 10 or more does not fit.
ResultLines salinityOfConductivity(const InputValues& x, ItemContext&) {
  return std::move(ResultLines()
                       .add(ResultLine().text("P=").i(5, x[0]).text(" T=").f(7, 3, x[1]).text(" Cond=").f(9, 7, x[2]))
                       .add(ResultLine().text("Соленость═► ").f(8, 3, salinityFromConductivity(x[2], x[1], x[0]))));
}

// The number after a prompt is how many values the form reads, and it must cover the highest index
// its handler uses: a P,T,S handler reads x[2] and needs 3. The names in the prompt must also
// follow the handler's indices, since nothing else ties them together. kSecondLatitude goes with
// the two rows whose second value is a latitude. The array's size has to be changed together with
// the rows.
constexpr std::array<Item, 16> kItems = {{
    {menuText("Аном.плот.═►ус.уд.объем"), SingleValueItem{"Аномалия плотности═►", 1, conventionalFromSigma}},
    {menuText("Глубина  ═► давление"), SingleValueItem{"P,Fi═►", 2, depth, kSecondLatitude}},
    {menuText("Давление ═► глубина"), SingleValueItem{"Z,Fi═►", 2, pressure, kSecondLatitude}},
    {menuText("Изотерм. сжимаемость"), SingleValueItem{"P,T,S═►", 3, compressibility}},
    {menuText("Плотность"), SingleValueItem{"P,T,S═►", 3, inSituDensity}},
    {menuText("Производные плотности"), SingleValueItem{"P,T,S═►", 3, densityDerivatives}},
    {menuText("Производные уд. объема"), SingleValueItem{"P,T,S═►", 3, volumeDerivatives}},
    {menuText("Соленостное сжатие"), SingleValueItem{"P,T,S═►", 3, halineCoefficient}},
    {menuText("S ◄═ T°C и плотность"), SingleValueItem{"P,T,Плотность═►", 3, salinityOfDensity}},
    {menuText("T°C ◄═ S и плотность"), SingleValueItem{"P,S,Плотность═►", 3, temperatureOfDensity}},
    {menuText("Термическое расширение"), SingleValueItem{"P,T,S═►", 3, expansionCoefficient}},
    {menuText("Термохалин. производная"), SingleValueItem{"P,T,S═►", 3, thermohaline}},
    {menuText("Удельный объем"), SingleValueItem{"P,T,S═►", 3, volume}},
    {menuText("Уд. объем►усл. уд. объем"), SingleValueItem{"Уд. объем (м^3/кг)═►", 1, conventionalFromVolume}},
    {menuText("Ус. уд.объем►аном. плот."), SingleValueItem{"Условный уд. объем═►", 1, sigmaFromConventional}},
    {menuText("Электропров. в соленость"), SingleValueItem{"P,T,Cond═►", 3, salinityOfConductivity}},
}};

}  // namespace

// The span refers to a constant of static storage, so callers may keep it.
std::span<const Item> equationOfStateItems() { return kItems; }

}  // namespace ondrava::oceanology
