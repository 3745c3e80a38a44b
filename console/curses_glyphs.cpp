#include "console/curses_glyphs.hpp"

#include <array>

namespace ondrava::console {
namespace {

struct Lookalike {
  char32_t glyph;
  char ascii;
};

constexpr std::array<Lookalike, 15> kLookalikes = {{
    {0x2500, '-'},
    {0x2550, '-'},
    {0x2502, '|'},
    {0x2551, '|'},
    {0x25BA, '>'},
    {0x25C4, '<'},
    {0x2192, '>'},
    {0x2190, '<'},
    {0x2191, '^'},
    {0x2193, 'v'},
    {0x25A0, '#'},
    {0x2022, '*'},
    {0x2219, '.'},
    {0x00B7, '.'},
    {0x00A0, ' '},
}};

// А..Я one letter each, as the screen has one cell for each: Ж as Z, Ч as C,
// Я as A and so on; the soft and hard signs as apostrophe and quote.
constexpr char kCyrillicCapitals[] = "ABVGDEZZIJKLMNOPRSTUFHCCSS\"Y'EUA";

char transliterated(char32_t glyph) {
  if (glyph == 0x0401) return 'E';  // Ё
  if (glyph == 0x0451) return 'e';  // ё
  if (glyph >= 0x0410 && glyph < 0x0430) return kCyrillicCapitals[glyph - 0x0410];
  if (glyph >= 0x0430 && glyph < 0x0450) {
    const char capital = kCyrillicCapitals[glyph - 0x0430];
    return capital >= 'A' && capital <= 'Z' ? static_cast<char>(capital - 'A' + 'a') : capital;
  }
  return '\0';
}

}  // namespace

char asciiFallback(char32_t glyph) {
  if (glyph < 0x80) return static_cast<char>(glyph);
  if (const char latin = transliterated(glyph)) return latin;
  for (const Lookalike& entry : kLookalikes) {
    if (entry.glyph == glyph) return entry.ascii;
  }
  if (glyph >= 0x2500 && glyph < 0x2580) return '+';
  if (glyph >= 0x2580 && glyph < 0x25A0) return '#';
  return '?';
}

}  // namespace ondrava::console
