#include <array>

#include "oceanology/group_items.hpp"
#include "seawater/dynamical_scales.hpp"
#include "seawater/earth_rotation.hpp"
#include "seawater/pressure_depth.hpp"
#include "text/result_line.hpp"

namespace ondrava::oceanology {
namespace {

using text::ResultLine;
using namespace seawater;

ResultLine latitudeEcho(std::string_view label, const InputValues& x) {
  return std::move(ResultLine().text(label).f(5, 2, x[0]));
}

int inertial(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  const float r = inertialPeriod(x[0]);
  lines.set(1, latitudeEcho("Широта=", x));
  lines.set(2, ResultLine().text("Инерционный период═► ").i(6, r).text(" cек.; ").f(5, 1, r / 3600.0f).text(" час."));
  return 2;
}

int coriolis(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  float vertical = 0;
  const float r = coriolisParameter(x[0], vertical);
  lines.set(1, latitudeEcho("Широта=", x));
  lines.set(2, ResultLine().text("Параметр Кориолиса:"));
  lines.set(3, ResultLine().text("Гориз.= ").e(12, 6, r).text("; верт.=").e(12, 6, vertical));
  return 3;
}

int rossby(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  lines.set(1, latitudeEcho("Fi=", x));
  lines.set(2, ResultLine().text("Параметр Россби═► ").e(13, 7, rossbyParameter(x[0])));
  return 2;
}

int gravityItem(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  lines.set(1, latitudeEcho("Fi=", x).text(" P=").i(5, x[1]));
  lines.set(2, ResultLine().text("g═► ").f(6, 4, gravity(x[1], x[0])).text(" м/сек¤"));
  return 2;
}

int centrifugal(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  float horizontal = 0, vertical = 0;
  const float r = centrifugalAcceleration(x[0], horizontal, vertical);
  lines.set(1, latitudeEcho("Fi=", x));
  lines.set(2, ResultLine().text("Центробежная сила Земли (м/с¤)═►"));
  lines.set(3, ResultLine().text("полная:").f(8, 6, r).text("; гориз. сост.:").f(8, 6, horizontal));
  lines.set(4, ResultLine().text("верт. сост.:").f(8, 6, vertical));
  return 4;
}

constexpr std::array<SingleValueItem, 5> kGeophysics = {{
    {"Широта═►", 1, inertial},
    {"Широта═►", 1, coriolis},
    {"Fi═►", 1, rossby},
    {"Fi,P═►", 2, gravityItem},
    {"Fi═►", 1, centrifugal},
}};

int deformation(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  const float r = deformationRadius(x[1], x[0]);
  lines.set(1, latitudeEcho("Fi=", x).text(" Z=").i(5, x[1]));
  lines.set(2, ResultLine().text("Баротропный радиус деформации═► ").f(7, 1, r / 1000.0f).text(" км"));
  return 2;
}

int ekman(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  lines.set(1, ResultLine().text("Fi═►").f(7, 3, x[0]).text("; Av═►").f(7, 3, x[1]));
  lines.set(2, ResultLine().text("Глубина Экмана (м)═►").f(7, 1, ekmanDepth(x[1], x[0])));
  return 2;
}

int longWaves(const InputValues& x, const ui::MenuItem&, ui::MessageLines& lines) {
  lines.set(1, latitudeEcho("Fi=", x).text(" Z=").i(5, x[1]));
  lines.set(2,
            ResultLine().text("Скорость длинных гравитац. волн═► ").f(7, 1, longWaveSpeed(x[1], x[0])).text(" м/сек"));
  return 2;
}

constexpr std::array<SingleValueItem, 3> kDynamics = {{
    {"Fi,Z═►", 2, deformation},
    {"Fi,Av═►", 2, ekman},
    {"Fi, Z═►", 2, longWaves},
}};

}  // namespace

std::span<const SingleValueItem> geophysicsItems() { return kGeophysics; }
std::span<const SingleValueItem> dynamicsItems() { return kDynamics; }

}  // namespace ondrava::oceanology
