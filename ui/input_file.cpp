/*
 * Asks for file names on two levels. inputFileName repeats the entry until no typed character was
 * lost, and askInputFile repeats that until the name leads to a readable file. Both return nothing
 * on Esc. The name stays in code page 866, and askInputFile converts it to the locale's encoding
 * just to look at the file.
 */
#include "ui/input_file.hpp"

#include "text/cp866.hpp"
#include "text/input_file.hpp"
#include "text/locale_encoding.hpp"
#include "text/result_line.hpp"
#include "ui/drawing.hpp"
#include "ui/input_forms.hpp"

namespace ondrava::ui {

std::optional<FileName> inputFileName(Screen& screen, std::string_view prompt) {
  const std::string promptBytes = text::toCp866(prompt);
  for (;;) {
    FileName name;
    bool whole = true;
    if (inputText(screen, promptBytes, name, &whole) == FormStatus::escaped) return std::nullopt;
    // Enter on an empty field also counts as whole and returns a blank name.
    if (whole) return name;
    showMessages(
        screen, screen.layout.resultsWindow,
        ResultLines().add(text::toCp866("Имя файла длиннее поля ввода.")).add(text::toCp866("Повторите ввод.")), true,
        true);
  }
}

std::optional<FileName> askInputFile(Screen& screen, std::string_view prompt, std::string_view echo) {
  for (;;) {
    const std::optional<FileName> typed = inputFileName(screen, prompt);
    if (!typed) return std::nullopt;
    const FileName& name = *typed;
    // The cases that do not return set this for the message under the switch.
    const char* problem = nullptr;
    switch (text::inputFileKind(text::toLocaleEncoding(name.trimmed()))) {
      case text::InputFile::readable:
        // The name is already code page 866 and goes in as bytes; echo is UTF-8 and goes in as
        // text.
        showMessages(screen, screen.layout.resultsWindow,
                     ResultLines().add(text::ResultLine().text(echo).bytes(name.trimmed())), false, true);
        return name;
      case text::InputFile::missing:
        problem = " не найден.";
        break;
      case text::InputFile::notRegular:
        problem = " не является обычным файлом.";
        break;
      case text::InputFile::unreadable:
        problem = " не открывается для чтения.";
        break;
    }
    showMessages(screen, screen.layout.resultsWindow,
                 ResultLines()
                     .add(text::ResultLine().text("Файл ").bytes(name.trimmed()).text(problem))
                     .add(text::toCp866("Повторите ввод.")),
                 true, true);
  }
}

}  // namespace ondrava::ui
