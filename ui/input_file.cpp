#include "ui/input_file.hpp"

#include "text/cp866.hpp"
#include "text/file_exists.hpp"
#include "text/locale_encoding.hpp"
#include "text/result_line.hpp"
#include "ui/drawing.hpp"
#include "ui/input_forms.hpp"

namespace ondrava::ui {

std::optional<FileName> askInputFile(Screen& screen, std::string_view prompt, std::string_view echo) {
  const std::string promptBytes = text::toCp866(prompt);
  for (;;) {
    FileName name;
    if (inputText(screen, promptBytes, name) == FormStatus::escaped) return std::nullopt;
    if (text::fileExists(text::toLocaleEncoding(name.trimmed()))) {
      showMessages(screen, screen.layout.resultsWindow,
                   ResultLines().add(text::ResultLine().text(echo).bytes(name.trimmed())), false, true);
      return name;
    }
    showMessages(screen, screen.layout.resultsWindow,
                 ResultLines()
                     .add(text::ResultLine().text("Файл ").bytes(name.trimmed()).text(" не найден."))
                     .add(text::toCp866("Повторите ввод.")),
                 true, true);
  }
}

}  // namespace ondrava::ui
