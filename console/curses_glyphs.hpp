#pragma once

namespace ondrava::console {

// The ASCII stand-in for a glyph that the terminal's character set lacks:
// a Cyrillic letter by its Latin transliteration of one letter ("Настройка"
// as "Nastrojka"), frame lines as "-" and "|", their corners and joints as
// "+", shades and blocks as "#", a few arrows and dots by their look, "?"
// for the rest.
char asciiFallback(char32_t glyph);

}  // namespace ondrava::console
