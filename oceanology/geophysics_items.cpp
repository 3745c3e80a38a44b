/*
 * Computes and formats the results of two menu groups: five quantities tied to the Earth's
 * rotation and gravity, and three of ocean dynamics. Each function takes the typed values,
 * latitude first, hands them to a seawater routine and returns lines that echo the input above the
 * answer. A table per group then binds a menu text to its prompt, the number of values to read,
 * the function and the bit marking x[0] as a latitude.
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

// The latitude in F6.2, so that a southern one fits.
ResultLine latitudeEcho(std::string_view label, const InputValues& x) {
  // A value such as -65.30 fills the six columns exactly. It is echoed as typed, in
  // degrees.minutes, not converted to decimal degrees.
  return std::move(ResultLine().text(label).f(6, 2, x[0]));
}

ResultLines inertial(const InputValues& x, ItemContext&) {
  const float r = inertialPeriod(x[0]);
  // The period is in seconds and is shown twice: 43200 would appear as 43200 and as 12.0 hours.
  return std::move(
      ResultLines()
          .add(latitudeEcho("Широта=", x))
          .add(ResultLine().text("Инерционный период═► ").i(6, r).text(" cек.; ").f(5, 1, r / 3600.0f).text(" час.")));
}

ResultLines coriolis(const InputValues& x, ItemContext&) {
  const CoriolisParameters r = coriolisParameters(x[0]);
  // One call returns both parts; the sine part is labelled horizontal and the cosine part
  // vertical.
  return std::move(ResultLines()
                       .add(latitudeEcho("Широта=", x))
                       .add(ResultLine().text("Параметр Кориолиса:"))
                       .add(ResultLine().text("Гориз.= ").e(12, 6, r.sine).text("; верт.=").e(12, 6, r.cosine)));
}

ResultLines rossby(const InputValues& x, ItemContext&) {
  return std::move(ResultLines()
                       .add(latitudeEcho("Fi=", x))
                       .add(ResultLine().text("Параметр Россби═► ").e(13, 7, rossbyParameter(x[0]))));
}

ResultLines gravityItem(const InputValues& x, ItemContext&) {
  // The form gives latitude then pressure, but gravity() takes pressure first. Both are floats, so
  // the compiler would not notice a swap.
  return std::move(ResultLines()
                       .add(latitudeEcho("Fi=", x).text(" P=").i(5, x[1]))
                       .add(ResultLine().text("g═► ").f(6, 4, gravity(x[1], x[0])).text(" м/сек¤")));
}

ResultLines centrifugal(const InputValues& x, ItemContext&) {
  const CentrifugalAcceleration r = centrifugalAcceleration(x[0]);
  return std::move(ResultLines()
                       .add(latitudeEcho("Fi=", x))
                       .add(ResultLine().text("Центробежная сила Земли (м/с¤)═►"))
                       .add(ResultLine().text("полная:").f(8, 6, r.total).text("; гориз. сост.:").f(8, 6, r.horizontal))
                       .add(ResultLine().text("верт. сост.:").f(8, 6, r.vertical)));
}

// Row order is menu order. The number after the prompt must cover each x the function reads:
// gravityItem reads x[0] and x[1], so it needs 2.
constexpr std::array<Item, 5> kGeophysics = {{
    {menuText("Инерционный период"), SingleValueItem{"Широта═►", 1, inertial, kFirstLatitude}},
    {menuText("Параметр Кориолиса"), SingleValueItem{"Широта═►", 1, coriolis, kFirstLatitude}},
    {menuText("Параметр Россби"), SingleValueItem{"Fi═►", 1, rossby, kFirstLatitude}},
    {menuText("Ускорение силы тяжести"), SingleValueItem{"Fi,P═►", 2, gravityItem, kFirstLatitude}},
    {menuText("Центробежная сила Земли"), SingleValueItem{"Fi═►", 1, centrifugal, kFirstLatitude}},
}};

ResultLines deformation(const InputValues& x, ItemContext&) {
  // Depth goes first here, latitude second. The radius comes back in metres and is divided by 1000
  // for display, so 2000000 prints as 2000.0.
  const float r = deformationRadius(x[1], x[0]);
  return std::move(ResultLines()
                       .add(latitudeEcho("Fi=", x).text(" Z=").i(5, x[1]))
                       .add(ResultLine().text("Баротропный радиус деформации═► ").f(7, 1, r / 1000.0f).text(" км")));
}

ResultLines ekman(const InputValues& x, ItemContext&) {
  return std::move(ResultLines()
                       .add(ResultLine().text("Fi═►").f(7, 3, x[0]).text("; Av═►").f(7, 3, x[1]))
                       .add(ResultLine().text("Глубина Экмана (м)═►").f(7, 1, ekmanDepth(x[1], x[0]))));
}

ResultLines longWaves(const InputValues& x, ItemContext&) {
  // The depth is echoed as a whole number, while longWaveSpeed() receives the typed value with its
  // fraction.
  return std::move(ResultLines()
                       .add(latitudeEcho("Fi=", x).text(" Z=").i(5, x[1]))
                       .add(ResultLine()
                                .text("Скорость длинных гравитац. волн═► ")
                                .f(7, 1, longWaveSpeed(x[1], x[0]))
                                .text(" м/сек")));
}

// The latitude bit covers the first value alone, so Z and Av are not checked against the poles.
constexpr std::array<Item, 3> kDynamics = {{
    {menuText("Баротр.радиус деформации"), SingleValueItem{"Fi,Z═►", 2, deformation, kFirstLatitude}},
    {menuText("Глубина Экмана"), SingleValueItem{"Fi,Av═►", 2, ekman, kFirstLatitude}},
    {menuText("Ск. длинных гравит. волн"), SingleValueItem{"Fi, Z═►", 2, longWaves, kFirstLatitude}},
}};

}  // namespace

// The tables have static storage, so the spans stay valid after the call.
std::span<const Item> geophysicsItems() { return kGeophysics; }
std::span<const Item> dynamicsItems() { return kDynamics; }

}  // namespace ondrava::oceanology
