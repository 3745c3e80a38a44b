#pragma once

// The whole program on a scripted terminal, driven by a stream of bytes:
// each byte is a key, or typing a fixture's name or a line of numbers, so
// that random and fuzzed streams reach every menu, form, item and dialogue.
// Shared by the random-key test and the fuzz target of the whole program.

#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

#include "app/program.hpp"
#include "tests/app/recording_children.hpp"
#include "tests/support/scripted_terminal.hpp"

namespace ondrava::testing {

// A folder of its own with small files to open, made once per process and
// made the current one: whatever the keys name is written there. Typed
// names hold no "/", so nothing lands outside it.
inline void enterScratchFolder() {
  static const bool entered = [] {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("ondrava-keys-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "st.txt") << "1 60.00 30.00 3\n0 10.0 35.0\n100 9.5 35.1\n1000 4.0 34.9\n"
                                     << "2 45.30 -30.15 1\n0 15 36\n";
    std::ofstream(folder / "d.txt") << "0 1\n1 3\n2 5\n3 7.5\n";
    fs::current_path(folder);
    return true;
  }();
  (void)entered;
}

// Code page 866 letters: Latin, Cyrillic А-п and р-я, digits and the
// characters of numbers; no "/".
inline char typedCharacter(std::uint8_t b) {
  constexpr std::string_view kPlain = "0123456789 .,-+eEabcxyzQWq";
  if (b % 3 == 0) return static_cast<char>(0x80 + b % 48);  // А..п
  if (b % 3 == 1) return static_cast<char>(0xE0 + b % 16);  // р..я
  return kPlain[b % kPlain.size()];
}

inline void pressKeysOfByte(testing::ScriptedTerminal& terminal, std::uint8_t b) {
  using namespace testing::keys;
  constexpr std::array<std::string_view, 8> kLines = {"st.txt", "d.txt",   "out.txt",    "1",
                                                      "2",      "0 10 35", "35 10 1000", "45.30"};
  constexpr std::array<console::KeyPress, 13> kKeys = {kDown,  kDown, kDown, kUp,        kEnter,  kEnter, kLeft,
                                                       kRight, kF1,   kF6,   kBackspace, kInsert, kDelete};
  if (b < 100) {
    terminal.pressKey(kKeys[b % kKeys.size()]);
  } else if (b < 170) {
    terminal.type(kLines[b % kLines.size()]);
    terminal.pressKey(kEnter);
  } else if (b < 236) {
    const char c = typedCharacter(b);
    terminal.pressKey({0, static_cast<std::uint8_t>(c)});
  } else if (b < 240) {
    terminal.pressKey(b % 2 == 0 ? kF4 : kF5);
  } else if (b < 242) {
    terminal.pressKey(kF7);
  } else {
    // One key in twenty: often enough to leave an item for another, rarely
    // enough to go deep; the main menu's Esc ends a run, and the next starts.
    terminal.pressKey(kEscape);
  }
}

// One byte's keys, then a pause: a keyboard flush (at the ends of a menu,
// with a bell) takes only what was typed before it, as on a real terminal.
inline void pressByte(testing::ScriptedTerminal& terminal, std::uint8_t b) {
  pressKeysOfByte(terminal, b);
  terminal.pause(100);
}

// How a run on a stream of keys ended.
struct KeyRun {
  bool exited = false;  // the last run went through the exit sequence
  int status = -1;
  int runs = 0;  // the program is started again when the keys end it early
};

// Runs the program on the keys of the bytes, then Alt+Q and enough Esc to
// leave any form or dialogue, and Alt+Q again. Esc in the main menu ends
// the program; it then starts anew on the keys that are left, so that
// every key is used, until the end comes within those last keys.
inline KeyRun runProgramOnBytes(std::span<const std::uint8_t> bytes) {
  using namespace testing::keys;
  constexpr std::size_t kEscapes = 12;
  enterScratchFolder();
  console::Console console;
  testing::ScriptedTerminal terminal;
  RecordingChildren children;
  children.available = {"vi", "/bin/sh"};
  for (const std::uint8_t b : bytes) pressByte(terminal, b);
  terminal.pressKey(kAltQ);
  for (std::size_t i = 0; i < kEscapes; ++i) {
    terminal.pause(100);
    terminal.pressKey(kEscape);
  }
  terminal.pause(100);
  terminal.pressKey(kAltQ);
  KeyRun result;
  do {
    ++result.runs;
    app::Program program(console, terminal, children);
    try {
      program.run();
    } catch (const ui::ProgramExit& exit) {
      result.exited = true;
      result.status = exit.status;
    } catch (const testing::ScriptExhausted&) {
      return {false, -1, result.runs};
    }
  } while (terminal.keysLeft() > kEscapes + 1);
  return result;
}

}  // namespace ondrava::testing
