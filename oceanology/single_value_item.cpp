#include "oceanology/single_value_item.hpp"

#include <cmath>

#include "text/cp866.hpp"
#include "ui/input_forms.hpp"
#include "ui/journal_record.hpp"

namespace ondrava::oceanology {
namespace {

constexpr float kPole = 90.0f;

// Latitudes beyond the poles, in degrees or degrees.minutes, are refused.
bool withinThePoles(unsigned latitudes, std::span<const float> values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if ((latitudes >> i & 1u) != 0 && !(std::fabs(values[i]) <= kPole)) return false;
  }
  return true;
}

}  // namespace

void runSingleValueItem(ui::Screen& screen, const SingleValueItem& item, const ui::MenuItem& itemText) {
  const std::string prompt = text::toCp866(item.prompt);
  seawater::SalinityFromDensity salinityFromDensity;
  ItemContext context{screen.settings, itemText, salinityFromDensity};
  ui::NumberCheck acceptable;
  if (item.latitudes != 0) {
    acceptable = [&item](std::span<const float> values) { return withinThePoles(item.latitudes, values); };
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
