/*
 * Supplies three calculators for typed numbers: the distance between two stations and two
 * thermometer corrections. A function reads x in the order its prompt asks, calls the seawater
 * library, sets numbered message lines and returns how many it set. The glass expansion
 * coefficient comes from ui::kSettings both in the computation and in the echo, so the shown n is
 * the one used.
 */
#include <array>

#include "oceanology/group_items.hpp"
#include "seawater/station_distance.hpp"
#include "seawater/thermometer_corrections.hpp"
#include "text/result_line.hpp"
#include "ui/settings.hpp"

namespace ondrava::oceanology {
namespace {

using text::ResultLine;
using namespace seawater;

// The formulas take the coefficient as a float, while the echo prints the same setting as an
// integer.
const float kGlassCoefficient = static_cast<float>(ui::kSettings.glassExpansionCoefficient);

// Lines are numbered from 1; the returned count has to follow when a line is added or removed.
int distance(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  lines.set(1, ResultLine().text("Коорд.1 ст.═►").f(7, 2, x[0]).f(7, 2, x[1]));
  lines.set(2, ResultLine().text("Коорд.2 ст.═►").f(7, 2, x[2]).f(7, 2, x[3]));
  lines.set(3, ResultLine().text("Расст. между станц. (м)═►").g(14, 7, stationDistance(x[0], x[1], x[2], x[3])));
  return 3;
}

// "T=" F7.3, " t=" F7.3, " Vol=" I3, " n=" I4: the echo of both corrections.
ResultLine thermometerEcho(const InputValues& x, float volume) {
  return std::move(ResultLine()
                       .text("T=")
                       .f(7, 3, x[0])
                       .text(" t=")
                       .f(7, 3, x[1])
                       .text(" Vol=")
                       .i(3, volume)
                       .text(" n=")
                       .i(4, ui::kSettings.glassExpansionCoefficient));
}

int gaugeCorrection(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  // x[2], the Tw of the prompt, enters the correction but is not echoed.
  const float r = thermometerCorrectionTG(x[0], x[1], x[2], x[3], kGlassCoefficient);
  lines.set(1, thermometerEcho(x, x[3]));
  lines.set(2, ResultLine().text("Поправка═►").f(6, 3, r).text("; Показание термоглубомера═► ").f(6, 3, x[0] + r));
  return 2;
}

int protectedCorrection(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  // Without Tw in this form the volume moves up to x[2].
  const float r = thermometerCorrectionTM(x[0], x[1], x[2], kGlassCoefficient);
  lines.set(1, thermometerEcho(x, x[2]));
  lines.set(2, ResultLine().text("Поправка═►").f(6, 3, r).text("; T in situ═► ").f(6, 3, x[0] + r));
  return 2;
}

// Each field count covers the highest index its function reads: 4 for x[3], 3 for x[2].
constexpr std::array<SingleValueItem, 3> kItems = {{
    {"Коорд. 1 и 2 ст.═►", 4, distance},
    {"T,t,Tw,Vol═►", 4, gaugeCorrection},
    {"T,t,Vol═►", 3, protectedCorrection},
}};

}  // namespace

std::span<const SingleValueItem> stationToolItems() { return kItems; }

}  // namespace ondrava::oceanology
