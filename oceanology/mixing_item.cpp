/*
 * Runs the dialogue that computes how much water masses densify when they mix. It reads a
 * temperature and salinity for each mass once, then loops: read the shares, echo them, compute,
 * show the result and, if a journal is open, record it. Esc at a prompt ends the dialogue.
 */
#include "oceanology/mixing_item.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "seawater/seawater.hpp"
#include "text/result_line.hpp"
#include "ui/drawing.hpp"
#include "ui/input_forms.hpp"
#include "ui/journal_record.hpp"

namespace ondrava::oceanology {
namespace {

using text::ResultLine;
using ui::ResultLines;
using Masses = std::array<float, kMostWaterMasses>;

void show(ui::Screen& screen, const ResultLines& lines, bool beepFirst = false) {
  ui::showMessages(screen, screen.layout.resultsWindow, lines, beepFirst, true);
}

}  // namespace

void runMixingItem(ui::Screen& screen, const ui::MenuItem& itemText) {
  // The tables bound the count whatever the settings say.
  const int masses = std::clamp(screen.settings.mixingWaterMassCount, 1, kMostWaterMasses);
  Masses temperatures{};
  Masses salinities{};
  // Serves both kinds of prompt: first a T,S pair, later one share per mass, so it needs room for
  // the largest count.
  Masses x{};
  int countRead = 0;
  ResultLines typed;
  for (int k = 1; k <= masses; ++k) {
    const ResultLine prompt = std::move(ResultLine().i(2, k).text(" ВM(T,S)═►"));
    // Esc here drops the pairs typed so far; nothing has reached the journal yet.
    if (ui::inputNumbers(screen, prompt, 2, x, countRead) == ui::FormStatus::escaped) return;
    temperatures[k - 1] = x[0];
    salinities[k - 1] = x[1];
    typed.add(ResultLine().i(2, k).text("═►T═").f(8, 3, x[0]).text(" S═").f(8, 3, x[1]));
  }
  show(screen, typed);
  const std::string sharesPrompt = text::toCp866("Введите Q(%)═►");
  // Temperatures and salinities stay fixed while the shares are typed anew in each round.
  for (;;) {
    if (ui::inputNumbers(screen, sharesPrompt, masses, x, countRead) == ui::FormStatus::escaped) return;
    ResultLines shares;
    for (int k = 1; k <= masses; ++k) shares.add(ResultLine().i(2, k).text("Q(%)═►").f(7, 1, x[k - 1]));
    show(screen, shares);
    const seawater::MixingResult mixing =
        seawater::mixingDensification(seawater::mixingModeNumbered(screen.settings.mixingMode), masses,
                                      temperatures.data(), salinities.data(), x.data());
    // Refused shares give a beep and a new prompt, and leave no trace in the journal.
    if (mixing.status != seawater::MixingStatus::done) {
      show(screen, ResultLines().add(text::toCp866("Ошибка ввода.")), true);
      continue;
    }
    const ResultLines results =
        ResultLines()
            .add(ResultLine().text("Сжатие при смешении (м^3/кг)    = ").e(12, 6, mixing.volumeChange))
            .add(ResultLine().text("Уплотнение при смешении (кг/м^3)= ").f(7, 3, mixing.densityChange));
    show(screen, results);
    if (screen.journal != nullptr) {
      // The block names the water masses and the shares it came from.
      std::vector<ui::MessageLine> block;
      // The list holds pointers, so the three parts are not copied before their lines are joined.
      for (const ResultLines* part : std::initializer_list<const ResultLines*>{&typed, &shares, &results}) {
        block.insert(block.end(), part->lines().begin(), part->lines().end());
      }
      ui::keepInJournal(screen, itemText.trimmed(), block);
    }
  }
}

}  // namespace ondrava::oceanology
