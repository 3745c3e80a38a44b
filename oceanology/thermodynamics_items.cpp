/*
 * Supplies six menu entries that compute one property of sea water from typed pressure, salinity
 * and, for four of them, temperature. The prompts ask for pressure first, but the library
 * functions take salinity first and pressure last, so the indices run backwards in the calls. All
 * are floats, so a swapped pair would compile and give a wrong result. Each function returns an
 * echo of the input followed by the result line.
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

// Echo of the P,S forms.
ResultLine pressureSalinity(const InputValues& x) {
  return std::move(ResultLine().text("P=").i(5, x[0]).text("; S=").f(7, 3, x[1]));
}

// The settings hold a formula number, which is turned into a formula and then into the function
// called here with S, T, P. The result is printed with an exponent because F8.3 would show a rate
// of 0.0001 as 0.000.
ResultLines lapseRate(const InputValues& x, ItemContext& context) {
  const float r = lapseRateFormula(lapseRateFormulaNumbered(context.settings.lapseRateFormula))(x[2], x[1], x[0]);
  return std::move(ResultLines()
                       .add(pressureTemperatureSalinity(x))
                       .add(ResultLine().text("Адиабат. градиент T°C ═► ").e(10, 4, r)));
}

// x[3] is the reference pressure, echoed as Pr. The lapse rate formula of the settings is passed
// in, so changing it changes this result too. The menu entry's own text labels the result.
ResultLines potential(const InputValues& x, ItemContext& context) {
  const float r = potentialTemperature(x[2], x[1], x[0], x[3],
                                       lapseRateFormula(lapseRateFormulaNumbered(context.settings.lapseRateFormula)));
  return std::move(ResultLines()
                       .add(pressureTemperatureSalinity(x).text("; Pr=").i(5, x[3]))
                       .add(ResultLine().bytes(context.itemText.trimmed()).text("═► ").f(8, 3, r)));
}

ResultLines soundSpeed(const InputValues& x, ItemContext& context) {
  // Qualified to name the library's function, since the enclosing one bears the same name.
  const float r = seawater::soundSpeed(soundSpeedFormulaNumbered(context.settings.soundSpeedFormula), x[2], x[1], x[0]);
  return std::move(ResultLines()
                       .add(pressureTemperatureSalinity(x))
                       .add(ResultLine().text("Скорость звука ═► ").f(8, 3, r).text(" м/сек")));
}

ResultLines capacity(const InputValues& x, ItemContext&) {
  const float r = heatCapacity(x[2], x[1], x[0]);
  return std::move(ResultLines()
                       .add(pressureTemperatureSalinity(x))
                       .add(ResultLine().text("Теплоемкость ═► ").f(7, 1, r).text(" Дж/(кг*T°С)")));
}

// In the P,S forms salinity is x[1], the place temperature has in the P,T,S forms.
ResultLines freezing(const InputValues& x, ItemContext&) {
  const float r = freezingTemperature(x[1], x[0]);
  return std::move(ResultLines().add(pressureSalinity(x)).add(ResultLine().text("T°C замерзания ═► ").f(8, 3, r)));
}

ResultLines maximumDensity(const InputValues& x, ItemContext&) {
  const float r = maxDensityTemperature(x[1], x[0]);
  return std::move(ResultLines().add(pressureSalinity(x)).add(ResultLine().text("T°C наиб. плотности ═► ").f(8, 3, r)));
}

constexpr std::array<Item, 6> kItems = {{
    {menuText("Адиабат. градиент T°C"), SingleValueItem{"P,T,S═►", 3, lapseRate}},
    {menuText("Потенциальная темп-ра"), SingleValueItem{"P,T,S,Pr═►", 4, potential}},
    {menuText("Скорость звука"), SingleValueItem{"P,T,S═►", 3, soundSpeed}},
    {menuText("Теплоемкость"), SingleValueItem{"P,T,S═►", 3, capacity}},
    {menuText("T°C замерзания"), SingleValueItem{"P,S═►", 2, freezing}},
    {menuText("T°C наиб. плотности"), SingleValueItem{"P,S═►", 2, maximumDensity}},
}};

}  // namespace

std::span<const Item> thermodynamicsItems() { return kItems; }

}  // namespace ondrava::oceanology
