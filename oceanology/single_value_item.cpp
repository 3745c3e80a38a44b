#include "oceanology/single_value_item.hpp"

#include "text/cp866.hpp"
#include "ui/input_forms.hpp"

namespace ondrava::oceanology {

void runSingleValueItem(ui::Screen& screen, const SingleValueItem& item, const ui::MenuItem& itemText) {
  const std::string prompt = text::toCp866(item.prompt);
  InputValues x{};
  for (;;) {
    int countRead = 0;
    if (ui::inputNumbers(screen, prompt, item.fieldCount, x, countRead) == ui::kEscaped) return;
    const int k = item.compute(x, itemText, screen.messageLines);
    ui::showMessages(screen, screen.layout.resultsWindow, k, false, true);
  }
}

}  // namespace ondrava::oceanology
