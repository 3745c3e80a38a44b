/*
 * Turns a run of curses units into one key press. decodeInput picks the route by the first unit: a
 * value outside 0-255 is looked up as a curses key code, Esc goes to decodeEscape, and other bytes
 * are read as a UTF-8 character. Nothing is kept between calls, so while consumed is 0 the caller
 * must pass the same units again with more appended, or set complete to stop the waiting. Units
 * beyond consumed belong to the next key.
 */
#include "console/curses_keys.hpp"

#include <curses.h>

#include <array>
#include <string>
#include <string_view>

#include "text/cp866.hpp"

namespace ondrava::console {
namespace {

// Scan codes of the PC keyboard.
constexpr int kEscapeScan = 1;
constexpr int kBackspaceScan = 14;
constexpr int kTabScan = 15;
constexpr int kEnterScan = 28;
constexpr int kF1Scan = 59;
constexpr int kF11Scan = 133;
constexpr int kHomeScan = 71;
constexpr int kUpScan = 72;
constexpr int kPageUpScan = 73;
constexpr int kLeftScan = 75;
constexpr int kRightScan = 77;
constexpr int kEndScan = 79;
constexpr int kDownScan = 80;
constexpr int kPageDownScan = 81;
constexpr int kInsertScan = 82;
constexpr int kDeleteScan = 83;

constexpr KeyPress kEnter{kEnterScan, 13};
constexpr KeyPress kEscape{kEscapeScan, 27};
constexpr KeyPress kBackspace{kBackspaceScan, 8};
constexpr KeyPress kTab{kTabScan, 9};
constexpr KeyPress kShiftTab{kTabScan, 0};
// F1 to F10 run on from 59 and F11 starts a second block, so functionKey(10) gives 68 and
// functionKey(11) gives 133.
constexpr KeyPress functionKey(int n) { return {n <= 10 ? kF1Scan + n - 1 : kF11Scan + n - 11, 0}; }
constexpr KeyPress scanOnly(int scanCode) { return {scanCode, 0}; }

constexpr int kMaxSequence = 16;  // bytes after Esc in the longest sequence worth reading

struct CursesKey {
  int code;
  KeyPress key;
};

// The keypad corners KEY_A1, KEY_A3, KEY_C1 and KEY_C3 give the same presses as Home, Page Up, End
// and Page Down.
const std::array<CursesKey, 17> kCursesKeys = {{
    {KEY_UP, scanOnly(kUpScan)},
    {KEY_DOWN, scanOnly(kDownScan)},
    {KEY_LEFT, scanOnly(kLeftScan)},
    {KEY_RIGHT, scanOnly(kRightScan)},
    {KEY_IC, scanOnly(kInsertScan)},
    {KEY_DC, scanOnly(kDeleteScan)},
    {KEY_HOME, scanOnly(kHomeScan)},
    {KEY_END, scanOnly(kEndScan)},
    {KEY_PPAGE, scanOnly(kPageUpScan)},
    {KEY_NPAGE, scanOnly(kPageDownScan)},
    {KEY_A1, scanOnly(kHomeScan)},
    {KEY_A3, scanOnly(kPageUpScan)},
    {KEY_C1, scanOnly(kEndScan)},
    {KEY_C3, scanOnly(kPageDownScan)},
    {KEY_ENTER, kEnter},
    {KEY_BACKSPACE, kBackspace},
    {KEY_BTAB, kShiftTab},
}};

// Sequences after Esc that terminfo entries often miss: the Linux console,
// rxvt, PuTTY and the cursor-key modes of xterm.
struct EscapeSequence {
  // Without the leading Esc, which decodeInput has already cut off.
  std::string_view bytes;
  KeyPress key;
};

const std::array<EscapeSequence, 43> kEscapeSequences = {{
    {"[A", scanOnly(kUpScan)},
    {"[B", scanOnly(kDownScan)},
    {"[C", scanOnly(kRightScan)},
    {"[D", scanOnly(kLeftScan)},
    {"OA", scanOnly(kUpScan)},
    {"OB", scanOnly(kDownScan)},
    {"OC", scanOnly(kRightScan)},
    {"OD", scanOnly(kLeftScan)},
    {"[H", scanOnly(kHomeScan)},
    {"[F", scanOnly(kEndScan)},
    {"OH", scanOnly(kHomeScan)},
    {"OF", scanOnly(kEndScan)},
    {"[1~", scanOnly(kHomeScan)},
    {"[7~", scanOnly(kHomeScan)},
    {"[4~", scanOnly(kEndScan)},
    {"[8~", scanOnly(kEndScan)},
    {"[2~", scanOnly(kInsertScan)},
    {"[3~", scanOnly(kDeleteScan)},
    {"[5~", scanOnly(kPageUpScan)},
    {"[6~", scanOnly(kPageDownScan)},
    {"OP", functionKey(1)},
    {"OQ", functionKey(2)},
    {"OR", functionKey(3)},
    {"OS", functionKey(4)},
    {"[[A", functionKey(1)},
    {"[[B", functionKey(2)},
    {"[[C", functionKey(3)},
    {"[[D", functionKey(4)},
    {"[[E", functionKey(5)},
    {"[11~", functionKey(1)},
    {"[12~", functionKey(2)},
    {"[13~", functionKey(3)},
    {"[14~", functionKey(4)},
    {"[15~", functionKey(5)},
    {"[17~", functionKey(6)},
    {"[18~", functionKey(7)},
    {"[19~", functionKey(8)},
    {"[20~", functionKey(9)},
    {"[21~", functionKey(10)},
    {"[23~", functionKey(11)},
    {"[24~", functionKey(12)},
    {"OM", kEnter},
    {"[Z", kShiftTab},
}};

// Alt+letter gives the letter key's scan code, in the Latin and the Russian
// layout alike.
struct KeyboardRow {
  std::u32string_view letters;
  // Scan codes rise by one along a row, so the index is added to this: "d" is at 2 in its row, 30
  // + 2 = 32.
  int firstScan;
};

constexpr std::array<KeyboardRow, 7> kKeyboardRows = {{
    {U"qwertyuiop", 16},
    {U"asdfghjkl", 30},
    {U"zxcvbnm", 44},
    {U"йцукенгшщзхъ", 16},
    {U"фывапролджэ", 30},
    {U"ячсмитьбю", 44},
    {U"ё", 41},
}};

// Both alphabets keep their small letters 0x20 above the capitals; only Ё lies outside the
// Cyrillic run and needs its own case.
constexpr char32_t lowerCase(char32_t c) {
  if ((c >= U'A' && c <= U'Z') || (c >= 0x0410 && c <= 0x042F)) return c + 0x20;
  if (c == 0x0401) return 0x0451;
  return c;
}

// Returns 0 for a character on none of the rows, such as a digit, which decodeAlt takes as "not
// Alt with a letter".
int letterScanCode(char32_t c) {
  const char32_t lower = lowerCase(c);
  for (const KeyboardRow& row : kKeyboardRows) {
    const std::size_t at = row.letters.find(lower);
    if (at != std::u32string_view::npos) return row.firstScan + static_cast<int>(at);
  }
  return 0;
}

constexpr bool isByte(int unit) { return unit >= 0 && unit < 256; }

std::optional<KeyPress> keyFromCursesCode(int code) {
  if (code >= KEY_F(1) && code <= KEY_F(12)) return functionKey(code - KEY_F0);
  for (const CursesKey& entry : kCursesKeys) {
    if (entry.code == code) return entry.key;
  }
  return std::nullopt;
}

std::optional<KeyPress> keyFromAscii(int byte) {
  switch (byte) {
    case 0:
      return std::nullopt;
    case '\r':
    case '\n':
      return kEnter;
    case '\b':
    case 0x7F:
      return kBackspace;
    case '\t':
      return kTab;
    case 27:
      return kEscape;
    default:
      // Other control bytes pass through as they are: Ctrl+A arrives as KeyPress{0, 1}.
      return KeyPress{0, byte};
  }
}

// A typed character beyond ASCII counts when code page 866 has it as a
// letter or sign of its upper half.
std::optional<KeyPress> keyFromCharacter(char32_t c) {
  if (c < 0x80) return keyFromAscii(static_cast<int>(c));
  const int byte = text::unicodeToCp866(c);
  // The input was beyond ASCII, so a result below 0x80 cannot be its own place in the upper half.
  // Ж passes as 0x86.
  if (byte < 0x80) return std::nullopt;
  return KeyPress{0, byte};
}

struct Character {
  std::size_t length = 0;  // 0: incomplete
  char32_t value = 0;
};

// The UTF-8 character at the start of units.
Character decodeCharacter(std::span<const int> units, bool complete) {
  std::string bytes;
  // A curses key code ends the character early, and four bytes are the longest UTF-8 form.
  for (std::size_t i = 0; i < units.size() && i < 4 && isByte(units[i]); ++i) {
    bytes.push_back(static_cast<char>(units[i]));
  }
  if (bytes.empty()) return {1, 0xFFFD};
  std::size_t pos = 0;
  const char32_t value = text::decodeUtf8(bytes, pos);
  if (pos > 1 || value != 0xFFFD) return {pos, value};
  // A lead byte followed only by continuation bytes may still be completed.
  const auto lead = static_cast<unsigned char>(bytes[0]);
  // 0xD0 alone may still grow into a letter, so the caller waits. After 0xD0 0x41 it cannot, as
  // 0x41 is no continuation byte.
  bool prefix = lead >= 0xC0 && lead < 0xF8 && bytes.size() < 4;
  for (std::size_t i = 1; i < bytes.size(); ++i) {
    prefix = prefix && (static_cast<unsigned char>(bytes[i]) & 0xC0) == 0x80;
  }
  if (prefix && !complete) return {0, 0};
  // Dropping just one unit lets the next call start afresh at the following byte, so a good
  // character after a broken one survives.
  return {1, 0xFFFD};
}

// Esc followed by a character: Alt with a letter, otherwise Esc alone.
DecodedInput decodeAlt(std::span<const int> rest, bool complete) {
  const Character c = decodeCharacter(rest, complete);
  if (c.length == 0) return {};
  const int scanCode = letterScanCode(c.value);
  // Only the Esc is consumed: Esc and "5" give the Esc key now and "5" on the next call.
  if (scanCode == 0) return {1, kEscape};
  return {1 + c.length, KeyPress{scanCode, 0}};
}

// Length of the control sequence at the start of rest ("[...X" or "OX"),
// 0 while it is incomplete, -1 when rest does not hold one.
int controlSequenceLength(std::span<const int> rest) {
  // Past the end this gives -1, which means "not here yet"; a curses key code is above 255 and
  // fails isByte instead.
  const auto at = [&](std::size_t i) { return i < rest.size() ? rest[i] : -1; };
  if (at(0) == 'O') return at(1) < 0 ? 0 : (isByte(at(1)) ? 2 : -1);
  if (at(0) != '[') return -1;
  // The Linux console's F1 to F5 need this case: the second "[" would pass for a final byte below
  // and cut "[[A" to two bytes.
  if (at(1) == '[') return at(2) < 0 ? 0 : (isByte(at(2)) ? 3 : -1);
  // For "[15~" the digits are skipped and "~" at index 3 gives length 4. The bound keeps a run
  // without a final byte from being waited for endlessly.
  for (std::size_t i = 1; i <= kMaxSequence; ++i) {
    const int unit = at(i);
    if (unit < 0) return 0;
    if (unit >= 0x20 && unit <= 0x3F) continue;  // parameters and intermediates
    if (unit >= 0x40 && unit <= 0x7E) return static_cast<int>(i) + 1;
    return -1;
  }
  return -1;
}

DecodedInput decodeEscape(std::span<const int> rest, bool complete) {
  if (rest.empty()) return complete ? DecodedInput{1, kEscape} : DecodedInput{};
  // A key code or a second Esc begins a key of its own, so this Esc stands alone.
  if (!isByte(rest[0]) || rest[0] == 27) return {1, kEscape};
  const int length = controlSequenceLength(rest);
  if (length == 0 && !complete) return {};
  // A sequence that stayed incomplete may have been Alt after all: Esc and "O" with nothing
  // following give scan code 24 for the letter O.
  if (length <= 0) return decodeAlt(rest, complete);
  std::string bytes;
  for (int i = 0; i < length; ++i) bytes.push_back(static_cast<char>(rest[i]));
  for (const EscapeSequence& sequence : kEscapeSequences) {
    if (sequence.bytes == bytes) return {1 + bytes.size(), sequence.key};
  }
  // An unknown sequence is consumed whole, or its tail would be read as typed text: Esc "[25~"
  // takes five units and gives no key.
  return {1 + bytes.size(), std::nullopt};
}

}  // namespace

DecodedInput decodeInput(std::span<const int> units, bool complete) {
  if (units.empty()) return {};
  const int first = units[0];
  if (!isByte(first)) return {1, keyFromCursesCode(first)};
  if (first == 27) return decodeEscape(units.subspan(1), complete);
  const Character c = decodeCharacter(units, complete);
  if (c.length == 0) return {};
  return {c.length, keyFromCharacter(c.value)};
}

}  // namespace ondrava::console
