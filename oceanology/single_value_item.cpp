#include "oceanology/single_value_item.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "text/cp866.hpp"
#include "text/number_format.hpp"
#include "ui/input_forms.hpp"
#include "ui/journal_record.hpp"

namespace ondrava::oceanology {
namespace {

constexpr double kPoleMinutes = 90.0 * 60.0;
// The float a typed latitude is kept as lies within this many minutes of
// what was typed: 89.60 is kept as 89.5999985.
constexpr double kMinutesKept = 1e-3;

// Why a typed latitude is no angle of degrees.minutes within the poles
// (90.30 is beyond the pole, 89.75 would be 89 degrees 75 minutes); no
// lines for one that is.
ui::ResultLines latitudeRefusal(float latitude) {
  const double magnitude = std::fabs(static_cast<double>(latitude));
  const double degrees = std::floor(magnitude);
  const double minutes = (magnitude - degrees) * 100.0;
  std::string shown;
  text::appendShortest(shown, latitude);
  if (!(degrees * 60.0 + std::min(minutes, 60.0) <= kPoleMinutes + kMinutesKept)) {
    return ui::ResultLines()
        .add(text::toCp866("Ошибка ввода: широта " + shown + " за полюсом:"))
        .add(text::toCp866("дальше 90°00'. Повторите!!!"));
  }
  if (!(minutes < 60.0 - kMinutesKept)) {
    return ui::ResultLines()
        .add(text::toCp866("Ошибка ввода: широта " + shown + " - не угол:"))
        .add(text::toCp866("в ней 60 минут и больше. Повторите!!!"));
  }
  return {};
}

ui::ResultLines latitudesRefusal(unsigned latitudes, std::span<const float> values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if ((latitudes >> i & 1u) == 0) continue;
    if (ui::ResultLines refusal = latitudeRefusal(values[i]); refusal.count() > 0) return refusal;
  }
  return {};
}

}  // namespace

void runSingleValueItem(ui::Screen& screen, const SingleValueItem& item, const ui::MenuItem& itemText) {
  const std::string prompt = text::toCp866(item.prompt);
  seawater::SalinityFromDensity salinityFromDensity;
  ItemContext context{screen.settings, itemText, salinityFromDensity};
  ui::NumberCheck acceptable;
  if (item.latitudes != 0) {
    acceptable = [&item](std::span<const float> values) { return latitudesRefusal(item.latitudes, values); };
  }
  InputValues x{};
  for (;;) {
    int countRead = 0;
    if (ui::inputNumbers(screen, prompt, item.fieldCount, x, countRead, acceptable) == ui::FormStatus::escaped) return;
    const ui::ResultLines results = item.compute(x, context);
    ui::showMessages(screen, screen.layout.resultsWindow, results, false, true);
    ui::keepInJournal(screen, itemText.trimmed(), results.lines());
  }
}

}  // namespace ondrava::oceanology
