/*
 * Supplies six menu entries: three compute at once from typed numbers, three start a station run
 * in a given mode. The form fills x in the order of the prompt, the entry's function hands those
 * values to the seawater library, and the lines it returns go to the screen and the journal.
 * Prompt, field count and the indices used in the function therefore have to agree.
 */
#include <array>

#include "oceanology/item_table.hpp"
#include "seawater/seawater.hpp"
#include "text/result_line.hpp"

namespace ondrava::oceanology {
namespace {

using text::ResultLine;
using ui::ResultLines;
using namespace seawater;

// The coordinates go to stationDistance as typed, in degrees.minutes: 59.30 stands for 59°30'.
// G14.7 keeps seven significant digits for near and distant stations alike.
ResultLines distance(const InputValues& x, ItemContext&) {
  return std::move(
      ResultLines()
          .add(ResultLine().text("Коорд.1 ст.═►").f(7, 2, x[0]).f(7, 2, x[1]))
          .add(ResultLine().text("Коорд.2 ст.═►").f(7, 2, x[2]).f(7, 2, x[3]))
          .add(ResultLine().text("Расст. между станц. (м)═►").g(14, 7, stationDistance(x[0], x[1], x[2], x[3]))));
}

// "T=" F7.3, " t=" F7.3, " Vol=" I3, " n=" I4: the echo of both corrections.
ResultLine thermometerEcho(const InputValues& x, float volume, const ui::Settings& settings) {
  // The volume is a parameter because its place differs: x[3] in the four-value form, x[2] in the
  // three-value one.
  return std::move(ResultLine()
                       .text("T=")
                       .f(7, 3, x[0])
                       .text(" t=")
                       .f(7, 3, x[1])
                       .text(" Vol=")
                       .i(3, volume)
                       .text(" n=")
                       .i(4, settings.glassExpansionCoefficient));
}

float glassCoefficient(const ItemContext& context) {
  return static_cast<float>(context.settings.glassExpansionCoefficient);
}

ResultLines gaugeCorrection(const InputValues& x, ItemContext& context) {
  // r is added to the reading, not put in its place: x[0] = 10.000 with r = -0.015 shows -0.015,
  // then 9.985.
  const float r = thermometerCorrectionTG(x[0], x[1], x[2], x[3], glassCoefficient(context));
  return std::move(
      ResultLines()
          .add(thermometerEcho(x, x[3], context.settings))
          .add(ResultLine().text("Поправка═►").f(6, 3, r).text("; Показание термоглубомера═► ").f(6, 3, x[0] + r)));
}

ResultLines protectedCorrection(const InputValues& x, ItemContext& context) {
  const float r = thermometerCorrectionTM(x[0], x[1], x[2], glassCoefficient(context));
  return std::move(ResultLines()
                       .add(thermometerEcho(x, x[2], context.settings))
                       .add(ResultLine().text("Поправка═►").f(6, 3, r).text("; T in situ═► ").f(6, 3, x[0] + r)));
}

// The latitude mask of the distance entry marks x[0] and x[2], so a coordinate beyond a pole is
// refused before distance is called.
constexpr std::array<Item, 6> kItems = {{
    {menuText("ЗВЦ (морские воды)"), StationRun{stations::RunMode::winterConvection}},
    {menuText("Расст. между станциями"),
     SingleValueItem{"Коорд. 1 и 2 ст.═►", 4, distance, kFirstLatitude | kThirdLatitude}},
    {menuText("Редукц. поправка ТГ"), SingleValueItem{"T,t,Tw,Vol═►", 4, gaugeCorrection}},
    {menuText("Редукц. поправка ТМ"), SingleValueItem{"T,t,Vol═►", 3, protectedCorrection}},
    {menuText("Обработка станций (I)"), StationRun{stations::RunMode::tableI}},
    {menuText("Обработка станций (II)"), StationRun{stations::RunMode::tableII}},
}};

}  // namespace

std::span<const Item> stationItems() { return kItems; }

}  // namespace ondrava::oceanology
