#include "oceanology/mixing_item.hpp"

#include <array>

#include "oceanology/single_value_item.hpp"
#include "seawater/mixing.hpp"
#include "text/result_line.hpp"
#include "ui/input_forms.hpp"
#include "ui/settings.hpp"

namespace ondrava::oceanology {
namespace {

using text::ResultLine;

constexpr int kMaxWaterMasses = 10;
constexpr int kWaterMasses = ui::kSettings.mixingWaterMassCount;
// The proportions of all water masses are typed on one line of values.
static_assert(kWaterMasses >= 1 && kWaterMasses <= kMaxWaterMasses &&
              kWaterMasses <= static_cast<int>(InputValues{}.size()));

void show(ui::Screen& screen, int count, bool beepFirst = false) {
  ui::showMessages(screen, screen.layout.resultsWindow, count, beepFirst, true);
}

}  // namespace

void runMixingItem(ui::Screen& screen) {
  std::array<float, kMaxWaterMasses> temperatures{};
  std::array<float, kMaxWaterMasses> salinities{};
  InputValues x{};
  int countRead = 0;
  for (int k = 1; k <= kWaterMasses; ++k) {
    const ResultLine prompt = std::move(ResultLine().i(2, k).text(" ВM(T,S)═►"));
    if (ui::inputNumbers(screen, prompt, 2, x, countRead) == ui::kEscaped) return;
    temperatures[k - 1] = x[0];
    salinities[k - 1] = x[1];
    screen.messageLines.set(k, ResultLine().i(2, k).text("═►T═").f(8, 3, x[0]).text(" S═").f(8, 3, x[1]));
  }
  show(screen, kWaterMasses);
  const std::string sharesPrompt = text::toCp866("Введите Q(%)═►");
  for (;;) {
    if (ui::inputNumbers(screen, sharesPrompt, kWaterMasses, x, countRead) == ui::kEscaped) return;
    for (int k = 1; k <= kWaterMasses; ++k) {
      screen.messageLines.set(k, ResultLine().i(2, k).text("Q(%)═►").f(7, 1, x[k - 1]));
    }
    show(screen, kWaterMasses);
    float compression = 0, densification = 0;
    int error = 0;
    seawater::mixingDensification(ui::kSettings.mixingMode, kWaterMasses, temperatures.data(), salinities.data(),
                                  x.data(), compression, densification, error);
    if (error != 0) {
      screen.messageLines.set(1, text::toCp866("Ошибка ввода."));
      show(screen, 1, true);
      continue;
    }
    screen.messageLines.set(1, ResultLine().text("Сжатие при смешении (м^3/кг)    = ").e(12, 6, compression));
    screen.messageLines.set(2, ResultLine().text("Уплотнение при смешении (кг/м^3)= ").f(7, 3, densification));
    show(screen, 2);
  }
}

}  // namespace ondrava::oceanology
