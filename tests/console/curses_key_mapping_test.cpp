/*
 * Checks the translations between curses and the console: input units to key presses, attribute
 * bytes to styles and colour pairs, and glyphs to ASCII. No curses screen is started, as only the
 * constants of the library are needed. decodeInput looks at the start of the pending units and
 * reports a key, if there is one, and how many units it used up; the rest is left for a later
 * call. A count of 0 means that the input may be the start of something longer, and its second
 * argument says that the wait for more is over.
 */
#include <curses.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "console/curses_colours.hpp"
#include "console/curses_glyphs.hpp"
#include "console/curses_keys.hpp"
#include "tests/support/scripted_terminal.hpp"

namespace ondrava::console {
namespace {

namespace keys = testing::keys;

// The cast keeps bytes from 0x80 up positive where char is signed; 0xD0 would otherwise become -48
// and match no byte value.
std::vector<int> bytes(std::string_view text) {
  std::vector<int> units;
  for (const char c : text) units.push_back(static_cast<unsigned char>(c));
  return units;
}

std::string describe(const std::vector<int>& units) {
  std::string out;
  for (const int unit : units) out += std::to_string(unit) + " ";
  return out;
}

TEST(CursesKeys, InputBecomesTheKeyOfTheKeyboardTable) {
  struct Case {
    std::vector<int> units;
    KeyPress key;
    std::size_t consumed;
  };
  // In the keys written out here the second number is the character, or 0 for a key without one.
  // ESC D0 B9 is Alt with the Cyrillic letter on the Q key, and takes 3 units because the letter
  // has two bytes. In {27, KEY_DOWN} only the Escape is used up, so the arrow is still there for
  // the next call. A literal such as "\x1B" "1" is split because the hex escape would otherwise
  // take in the digit.
  const Case cases[] = {
      {{KEY_UP}, keys::kUp, 1},
      {{KEY_DOWN}, keys::kDown, 1},
      {{KEY_LEFT}, keys::kLeft, 1},
      {{KEY_RIGHT}, keys::kRight, 1},
      {{KEY_IC}, keys::kInsert, 1},
      {{KEY_DC}, keys::kDelete, 1},
      {{KEY_F(1)}, keys::kF1, 1},
      {{KEY_F(7)}, keys::kF7, 1},
      {{KEY_F(10)}, {68, 0}, 1},
      {{KEY_ENTER}, keys::kEnter, 1},
      {{KEY_BACKSPACE}, keys::kBackspace, 1},
      {bytes("\r"), keys::kEnter, 1},
      {bytes("\n"), keys::kEnter, 1},
      {bytes("\x7F"), keys::kBackspace, 1},
      {bytes("\b"), keys::kBackspace, 1},
      {bytes("\t"), {15, 9}, 1},
      {bytes("a"), {0, 'a'}, 1},
      // Sequences that terminfo may not know.
      {bytes("\x1BOP"), keys::kF1, 3},
      {bytes("\x1BOS"), keys::kF4, 3},
      {bytes("\x1B[[A"), keys::kF1, 4},
      {bytes("\x1B[[E"), keys::kF5, 4},
      {bytes("\x1B[11~"), keys::kF1, 5},
      {bytes("\x1B[15~"), keys::kF5, 5},
      {bytes("\x1B[17~"), keys::kF6, 5},
      {bytes("\x1B[2~"), keys::kInsert, 4},
      {bytes("\x1B[3~"), keys::kDelete, 4},
      {bytes("\x1BOA"), keys::kUp, 3},
      {bytes("\x1B[B"), keys::kDown, 3},
      // Alt+Q in both layouts, and the rest of a burst stays for later.
      {bytes("\x1Bq"), keys::kAltQ, 2},
      {bytes("\x1BQ"), keys::kAltQ, 2},
      {bytes("\x1B\xD0\xB9"), keys::kAltQ, 3},
      {bytes("\x1B\xD0\x99"), keys::kAltQ, 3},
      {bytes("\x1B"
             "x"),
       {45, 0},
       2},
      {{27, KEY_DOWN}, keys::kEscape, 1},
      {bytes("\x1B\x1B"), keys::kEscape, 1},
      {bytes("\x1B"
             "1"),
       keys::kEscape, 1},
      // Cyrillic typed in UTF-8 arrives as its code page byte.
      {bytes("\xD0\x90"), {0, 0x80}, 2},
      {bytes("\xD1\x8F"), {0, 0xEF}, 2},
      {bytes("\xD0\x81"), {0, 0xF0}, 2},
      {bytes("\xE2\x95\x90"), {0, 0xCD}, 3},
  };
  for (const Case& c : cases) {
    // With false the escape delay has not passed, so these inputs must be decided from their units
    // alone.
    const DecodedInput decoded = decodeInput(c.units, false);
    EXPECT_EQ(decoded.key, c.key) << describe(c.units);
    EXPECT_EQ(decoded.consumed, c.consumed) << describe(c.units);
  }
}

TEST(CursesKeys, WhatTheProgramCannotReadIsConsumedAndIgnored) {
  const std::vector<int> cases[] = {
      bytes("\xE2\x82\xAC"),  // the euro sign, outside code page 866
      bytes("\xE2\x98\xBA"),  // a glyph of a control code is no typed character
      bytes("\x1B[15;2~"),    // Shift+F5
      bytes("\xFF"),          // broken UTF-8
      bytes("\xD0"
            "A"),     // a lead byte without its continuation
      bytes("\xBF"),  // a stray continuation byte
      {KEY_MOUSE},
  };
  for (const auto& units : cases) {
    const DecodedInput decoded = decodeInput(units, false);
    EXPECT_FALSE(decoded.key.has_value()) << describe(units);
    // Ignored input must still use up at least one unit; with 0 it would stay at the front and
    // hold back the keys behind it.
    EXPECT_GT(decoded.consumed, 0u) << describe(units);
  }
  // Only the lead byte is dropped, so the 'A' after it is still there to be read as a key.
  EXPECT_EQ(decodeInput(bytes("\xD0"
                              "A"),
                        false)
                .consumed,
            1u);
}

TEST(CursesKeys, TheStartOfASequenceWaitsUntilTheEscapeDelayHasPassed) {
  struct Case {
    std::vector<int> units;
    std::optional<KeyPress> whenComplete;
    std::size_t consumed;
  };
  // Once the wait is over, ESC [ 1 gives Escape and uses 1 unit, leaving "[1" as further input.
  // ESC O is the exception, since it is also a complete Alt+O and uses both units. An unfinished
  // UTF-8 character gives no key and loses just its first byte.
  const Case cases[] = {
      {bytes("\x1B"), keys::kEscape, 1},     {bytes("\x1B["), keys::kEscape, 1}, {bytes("\x1B[1"), keys::kEscape, 1},
      {bytes("\x1BO"), KeyPress{24, 0}, 2},  // Alt+O
      {bytes("\x1B\xD0"), keys::kEscape, 1}, {bytes("\xD0"), std::nullopt, 1},   {bytes("\xE2\x95"), std::nullopt, 1},
  };
  for (const Case& c : cases) {
    // The same units before the delay: nothing may be used up, or the rest of a sequence arriving
    // late would be read as typed characters.
    EXPECT_EQ(decodeInput(c.units, false).consumed, 0u) << describe(c.units);
    const DecodedInput decoded = decodeInput(c.units, true);
    EXPECT_EQ(decoded.key, c.whenComplete) << describe(c.units);
    EXPECT_EQ(decoded.consumed, c.consumed) << describe(c.units);
  }
}

TEST(CursesColours, CgaOrderBecomesCursesOrder) {
  // CGA numbers have blue in the lowest bit and red in the third, and ncurses has them the other
  // way round: 1 becomes 4, 4 becomes 1, and 2 stays. The light bit, 8, keeps its place, so 9
  // becomes 12.
  const int curses[16] = {COLOR_BLACK,     COLOR_BLUE,        COLOR_GREEN,      COLOR_CYAN,
                          COLOR_RED,       COLOR_MAGENTA,     COLOR_YELLOW,     COLOR_WHITE,
                          8 + COLOR_BLACK, 8 + COLOR_BLUE,    8 + COLOR_GREEN,  8 + COLOR_CYAN,
                          8 + COLOR_RED,   8 + COLOR_MAGENTA, 8 + COLOR_YELLOW, 8 + COLOR_WHITE};
  for (int cga = 0; cga < 16; ++cga) EXPECT_EQ(cgaToCurses(cga), curses[cga]) << cga;
}

TEST(CursesColours, AttributesBecomeStylesOnEveryKindOfTerminal) {
  struct Case {
    std::uint8_t attribute;
    ColourDepth depth;
    bool canBlink;
    CellStyle style;
  };
  // With eight colours a light foreground loses its 8 and sets the first flag instead: 0x1F gives
  // white and true, whereas 0x14 sets no flag. A light background just becomes its dark colour.
  // The third flag is set for 0x8C where the terminal can blink, and the first takes its place
  // where it cannot. On a monochrome terminal the colours stay 7 and 0; the backgrounds of 0x70
  // and 0xAF set the second flag, and the light foreground of 0x1F sets the first.
  const Case cases[] = {
      {0x1F, ColourDepth::kSixteen, true, {15, COLOR_BLUE, false, false, false}},
      {0xAF, ColourDepth::kSixteen, true, {15, 8 + COLOR_GREEN, false, false, false}},  // light green stays light
      {0x8C, ColourDepth::kSixteen, true, {8 + COLOR_RED, COLOR_BLACK, false, false, true}},
      {0x8C, ColourDepth::kSixteen, false, {8 + COLOR_RED, COLOR_BLACK, true, false, false}},
      {0x1F, ColourDepth::kEight, true, {COLOR_WHITE, COLOR_BLUE, true, false, false}},
      {0xAF, ColourDepth::kEight, true, {COLOR_WHITE, COLOR_GREEN, true, false, false}},
      {0x14, ColourDepth::kEight, true, {COLOR_RED, COLOR_BLUE, false, false, false}},
      {0x70, ColourDepth::kMonochrome, true, {7, 0, false, true, false}},
      {0xAF, ColourDepth::kMonochrome, true, {7, 0, false, true, false}},
      {0x1F, ColourDepth::kMonochrome, true, {7, 0, true, false, false}},
      {0x17, ColourDepth::kMonochrome, true, {7, 0, false, false, false}},
  };
  for (const Case& c : cases) {
    // A std::uint8_t would be printed as a character, so it is widened to show its number.
    EXPECT_EQ(cellStyle(c.attribute, c.depth, c.canBlink), c.style) << int{c.attribute};
  }
}

TEST(CursesColours, EveryCombinationHasItsOwnPairWithinTheTerminalsPairs) {
  for (const int colours : {8, 16}) {
    std::vector<bool> used(static_cast<std::size_t>(colours * colours), false);
    for (int foreground = 0; foreground < colours; ++foreground) {
      for (int background = 0; background < colours; ++background) {
        const int pair = colourPair(foreground, background, colours);
        // These two checks stop the test on failure because the pair is used as an index into the
        // vector just below.
        ASSERT_GE(pair, 0);
        ASSERT_LT(pair, colours * colours);
        EXPECT_FALSE(used[static_cast<std::size_t>(pair)]) << foreground << " on " << background;
        used[static_cast<std::size_t>(pair)] = true;
      }
    }
    // Pair 0 is the terminal's default in curses and cannot be redefined, so white on black has to
    // be the combination that gets it.
    EXPECT_EQ(colourPair(COLOR_WHITE, COLOR_BLACK, colours), 0);
  }
}

TEST(CursesGlyphs, AsciiStandInsLookLikeTheGlyph) {
  struct Case {
    char32_t glyph;
    char ascii;
  };
  const Case cases[] = {{U'A', 'A'},   {0x2550, '-'}, {0x2551, '|'}, {0x2554, '+'}, {0x253C, '+'},
                        {0x2591, '#'}, {0x25A0, '#'}, {0x25BA, '>'}, {0x00B2, '?'}, {0x263A, '?'}};
  // The cast prints the code point as a number; C++20 has no stream output for char32_t.
  for (const Case& c : cases) EXPECT_EQ(asciiFallback(c.glyph), c.ascii) << static_cast<int>(c.glyph);
}

TEST(CursesGlyphs, CyrillicIsTransliteratedLetterForLetter) {
  const struct {
    std::u32string word;
    std::string latin;
  } cases[] = {
      {U"Настройка", "Nastrojka"},           {U"Перевод единиц", "Perevod edinic"},
      {U"Результаты", "Rezul'taty"},         {U"ЖЧШЩЦХ жчшщцх", "ZCSSCH zcssch"},
      {U"ЁЪЫЭЮЯ ёъыэюя", "E\"YEUA e\"yeua"}, {U"АБВГДЕЗИЙКЛМОПРСТУФ", "ABVGDEZIJKLMOPRSTUF"},
  };
  for (const auto& c : cases) {
    std::string latin;
    for (const char32_t glyph : c.word) latin.push_back(asciiFallback(glyph));
    EXPECT_EQ(latin, c.latin);
  }
}

}  // namespace
}  // namespace ondrava::console
