#include "oceanology/single_value_item.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "seawater/seawater.hpp"
#include "text/cp866.hpp"
#include "text/number_format.hpp"
#include "ui/input_forms.hpp"
#include "ui/journal_record.hpp"

namespace ondrava::oceanology {
namespace {

// The float a typed latitude is kept as lies a little off what was typed:
// 89.60 (89°60' = 90°) is kept as 89.5999985.
constexpr double kDegreesKept = 1e-5;

// Why a typed latitude is beyond a pole, read as the library reads
// degrees.minutes (89.75 is 89°75' = 91°15'); no lines for one within them.
ui::ResultLines latitudeRefusal(float latitude) {
  const double angle = std::fabs(static_cast<double>(seawater::degreesFromDegMin(latitude)));
  if (angle <= 90.0 + kDegreesKept) return {};
  std::string shown;
  text::appendShortest(shown, latitude);
  if (!(std::fabs(latitude) <= 90.0f)) {
    return ui::ResultLines()
        .add(text::toCp866("Ошибка ввода: широта " + shown + " за полюсом:"))
        .add(text::toCp866("дальше 90°00'. Повторите!!!"));
  }
  // Up to 89.99, only minutes of 60 or more take a latitude past the pole,
  // by at most 39 minutes.
  const double minutes = std::max(1.0, std::round((angle - 90.0) * 60.0));
  return ui::ResultLines()
      .add(text::toCp866("Ошибка ввода: широта " + shown + " - это 90°" + text::formatI(minutes, 2, 2) + "',"))
      .add(text::toCp866("за полюсом. Повторите!!!"));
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
