#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ondrava::text {

// Unicode of every code page 866 byte. The low control codes carry the
// glyphs the PC console shows for them (0x10 is a right-pointing triangle,
// 0x18 an up arrow, ...); 0x00 stays U+0000.
inline constexpr std::array<char32_t, 256> kCp866ToUnicode = [] {
  std::array<char32_t, 256> table{};
  constexpr char32_t low[32] = {0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
                                0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
                                0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
  constexpr char32_t boxes[48] = {0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563,
                                  0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C,
                                  0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
                                  0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
                                  0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580};
  constexpr char32_t tail[16] = {0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
                                 0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0};
  for (int i = 0; i < 32; ++i) table[i] = low[i];
  for (int i = 32; i < 127; ++i) table[i] = static_cast<char32_t>(i);
  table[127] = 0x2302;
  for (int i = 0; i < 48; ++i) table[0x80 + i] = 0x0410 + i;  // А..Я, а..п
  for (int i = 0; i < 48; ++i) table[0xB0 + i] = boxes[i];
  for (int i = 0; i < 16; ++i) table[0xE0 + i] = 0x0440 + i;  // р..я
  for (int i = 0; i < 16; ++i) table[0xF0 + i] = tail[i];
  return table;
}();

// The byte that stands for a Unicode character, or -1 where the code page
// has none. Control characters map to themselves; "²" maps to 0xFD, the byte
// the program's texts use as a superscript two.
constexpr int unicodeToCp866(char32_t c) {
  if (c < 0x20) return static_cast<int>(c);
  if (c < 0x7F) return static_cast<int>(c);
  if (c >= 0x0410 && c <= 0x043F) return static_cast<int>(c - 0x0410 + 0x80);
  if (c >= 0x0440 && c <= 0x044F) return static_cast<int>(c - 0x0440 + 0xE0);
  if (c == 0x00B2) return 0xFD;
  for (int i = 0x7F; i < 256; ++i) {
    if (kCp866ToUnicode[i] == c) return i;
  }
  for (int i = 1; i < 0x20; ++i) {
    if (kCp866ToUnicode[i] == c) return i;
  }
  return -1;
}

// The glyph the screen shows for a byte: as the table, but 0x00 is a blank
// and 0xFD is drawn as "²", which is what the texts mean by it.
constexpr char32_t screenGlyph(std::uint8_t byte) {
  if (byte == 0x00) return U' ';
  if (byte == 0xFD) return 0x00B2;
  return kCp866ToUnicode[byte];
}

// Decodes one UTF-8 sequence starting at text[pos]; advances pos. A broken
// sequence yields U+FFFD and consumes one byte.
constexpr char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  int extra = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    value = lead & 0x07;
  } else {
    ++pos;
    return 0xFFFD;
  }
  if (pos + extra >= text.size()) {
    ++pos;
    return 0xFFFD;
  }
  for (int i = 1; i <= extra; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    value = (value << 6) | (byte(pos + i) & 0x3F);
  }
  pos += extra + 1;
  return value;
}

// Appends the UTF-8 form of c.
void appendUtf8(std::string& out, char32_t c);

// A program text written in UTF-8 as code page 866 bytes; characters the
// code page lacks become "?".
std::string toCp866(std::string_view utf8);

// Code page 866 bytes as UTF-8, for the operating system and for tests.
// Bytes below 0x20 stay control characters; 0xFD becomes "²".
std::string cp866ToUtf8(std::string_view bytes);

// As the screen shows them: every byte by its glyph (for reading screen rows).
std::string screenToUtf8(std::string_view bytes);

}  // namespace ondrava::text
