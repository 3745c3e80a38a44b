/*
 * Passes a result to the journal and beeps any notice it returns into the results window; without
 * a journal nothing happens.
 */
#include "ui/journal_record.hpp"

#include "ui/drawing.hpp"

namespace ondrava::ui {

void keepInJournal(Screen& screen, std::string_view itemName, std::span<const MessageLine> lines) {
  if (screen.journal == nullptr) return;
  const std::string notice = screen.journal->record(itemName, lines);
  if (!notice.empty()) showMessages(screen, screen.layout.resultsWindow, ResultLines().add(notice), true, false);
}

}  // namespace ondrava::ui
