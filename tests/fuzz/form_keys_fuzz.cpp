// Any keys typed into the input forms: the line editor never writes outside
// its line and every form ends on the script's Esc.
#include <array>
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/no_hot_keys.hpp"
#include "tests/support/scripted_terminal.hpp"
#include "text/fixed_text.hpp"
#include "ui/input_forms.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ondrava;
  if (size == 0) return 0;
  console::Console console;
  testing::ScriptedTerminal terminal;
  fuzz::NoHotKeys hotKeys;
  const ui::Settings settings{};  // the forms read none of them
  ui::Screen screen(console, terminal, hotKeys, settings);
  // Pairs of bytes are keys: an odd first byte makes an extended key.
  for (std::size_t i = 1; i + 1 < size; i += 2) {
    if (data[i] & 1) {
      terminal.pressKey({data[i + 1], 0});
    } else if (data[i + 1] != 27) {
      terminal.pressKey({0, data[i + 1]});
    }
  }
  terminal.pressKey(testing::keys::kEscape);
  const std::string prompt(data[0] % 80, 'p');
  switch (data[0] % 3) {
    case 0: {
      std::array<float, 4> values{};
      int count = 0;
      (void)ui::inputNumbers(screen, prompt, 1 + data[0] % 4, values, count);
      break;
    }
    case 1: {
      text::FixedText<70> name;
      (void)ui::inputText(screen, prompt, name);
      break;
    }
    default: {
      double value = 0;
      console::KeyPress first{0, '1'};
      (void)ui::inputCalculatorNumber(screen, 0, first, value);
      break;
    }
  }
  return 0;
}
