/*
 * Converts text between UTF-8 and code page 866 one character at a time, using the header's table
 * and decoder. Going back to UTF-8 has two forms, which differ in how they treat bytes below 0x20.
 */
#include "text/cp866.hpp"

namespace ondrava::text {

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // U+0410 gives 0xD0 0x90: the top five bits go in the lead byte, the low six in the next.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string toCp866(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // Each decode advances pos by at least one byte, so the loop ends; a broken sequence comes out
    // as "?".
    const int byte = unicodeToCp866(decodeUtf8(utf8, pos));
    out += static_cast<char>(byte < 0 ? '?' : byte);
  }
  return out;
}

std::string cp866ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char b : bytes) {
    const auto byte = static_cast<unsigned char>(b);
    // Keeps a line feed a line feed; screenGlyph would turn it into a picture character.
    if (byte < 0x20) {
      out += b;
    } else {
      appendUtf8(out, screenGlyph(byte));
    }
  }
  return out;
}

std::string screenToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char b : bytes) appendUtf8(out, screenGlyph(static_cast<unsigned char>(b)));
  return out;
}

}  // namespace ondrava::text
