#pragma once

namespace ondrava::console {

// The ASCII stand-in for a glyph that the terminal's character set lacks:
// frame lines as "-" and "|", their corners and joints as "+", shades and
// blocks as "#", a few arrows and dots by their look, "?" for the rest (a
// letter is never replaced by another one).
char asciiFallback(char32_t glyph);

}  // namespace ondrava::console
