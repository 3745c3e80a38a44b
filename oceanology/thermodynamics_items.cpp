#include <array>

#include "oceanology/echo_lines.hpp"
#include "oceanology/group_items.hpp"
#include "seawater/freezing_and_maximum_density.hpp"
#include "seawater/heat_capacity.hpp"
#include "seawater/lapse_rate.hpp"
#include "seawater/sound_speed.hpp"
#include "ui/settings.hpp"

namespace ondrava::oceanology {
namespace {

using text::ResultLine;
using namespace seawater;

LapseRate chosenLapseRate() {
  return ui::kSettings.lapseRateFormula == 2 ? adiabaticLapseRateEos : adiabaticLapseRateBryden;
}

float chosenSoundSpeed(float s, float t, float p) {
  switch (ui::kSettings.soundSpeedFormula) {
    case 2:
      return soundSpeedWilson(s, t, p);
    case 3:
      return soundSpeedEos(s, t, p);
    default:
      return soundSpeedChenMillero(s, t, p);
  }
}

// Echo of the P,S forms.
ResultLine pressureSalinity(const InputValues& x) {
  return std::move(ResultLine().text("P=").i(5, x[0]).text("; S=").f(7, 3, x[1]));
}

int lapseRate(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  const float r = chosenLapseRate()(x[2], x[1], x[0]);
  lines.set(1, pressureTemperatureSalinity(x));
  lines.set(2, ResultLine().text("Адиабат. градиент T°C ═► ").e(10, 4, r));
  return 2;
}

int potential(const InputValues& x, const ui::MenuItem& itemText, ui::MessageLines& lines) {
  const float r = potentialTemperature(x[2], x[1], x[0], x[3], chosenLapseRate());
  lines.set(1, pressureTemperatureSalinity(x).text("; Pr=").i(5, x[3]));
  lines.set(2, ResultLine().bytes(itemText.trimmed()).text("═► ").f(8, 3, r));
  return 2;
}

int soundSpeed(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  const float r = chosenSoundSpeed(x[2], x[1], x[0]);
  lines.set(1, pressureTemperatureSalinity(x));
  lines.set(2, ResultLine().text("Скорость звука ═► ").f(8, 3, r).text(" м/сек"));
  return 2;
}

int capacity(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  const float r = heatCapacity(x[2], x[1], x[0]);
  lines.set(1, pressureTemperatureSalinity(x));
  lines.set(2, ResultLine().text("Теплоемкость ═► ").f(7, 1, r).text(" Дж/(кг*T°С)"));
  return 2;
}

int freezing(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  const float r = freezingTemperature(x[1], x[0]);
  lines.set(1, pressureSalinity(x));
  lines.set(2, ResultLine().text("T°C замерзания ═► ").f(8, 3, r));
  return 2;
}

int maximumDensity(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  const float r = maxDensityTemperature(x[1], x[0]);
  lines.set(1, pressureSalinity(x));
  lines.set(2, ResultLine().text("T°C наиб. плотности ═► ").f(8, 3, r));
  return 2;
}

constexpr std::array<SingleValueItem, 6> kItems = {{
    {"P,T,S═►", 3, lapseRate},
    {"P,T,S,Pr═►", 4, potential},
    {"P,T,S═►", 3, soundSpeed},
    {"P,T,S═►", 3, capacity},
    {"P,S═►", 2, freezing},
    {"P,S═►", 2, maximumDensity},
}};

}  // namespace

std::span<const SingleValueItem> thermodynamicsItems() { return kItems; }

}  // namespace ondrava::oceanology
