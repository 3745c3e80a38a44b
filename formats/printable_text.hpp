#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ondrava::formats {

// A file's text as it may go into a line of a table: ASCII that prints,
// the degree sign of units (UTF-8 or Latin-1) as "deg".
inline std::string printable(std::string_view text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xB0) continue;
    if (c == 0xB0) {
      shown += "deg";
    } else {
      shown += c < ' ' || c > '~' ? '?' : static_cast<char>(c);
    }
  }
  return shown;
}

}  // namespace ondrava::formats
