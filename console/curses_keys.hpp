#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "console/terminal.hpp"

namespace ondrava::console {

// What the input read so far amounts to. The input is a sequence of units
// as curses' wgetch delivers them in keypad mode: bytes (0-255) and curses
// key codes (KEY_MIN and above) for the sequences terminfo knows.
struct DecodedInput {
  // Units that make the key; 0 while they are only the start of a longer
  // sequence and more input is worth waiting for.
  std::size_t consumed = 0;
  // Empty when the consumed units stand for nothing the program reads (an
  // unknown sequence, broken UTF-8, a character outside code page 866).
  std::optional<KeyPress> key;
};

// Decodes the first key of the units. complete tells that nothing more
// arrived within the escape delay, so a lone Esc is the Esc key and a
// cut-off sequence is taken as far as it goes.
DecodedInput decodeInput(std::span<const int> units, bool complete);

}  // namespace ondrava::console
