#pragma once

#include <string>
#include <string_view>

namespace ondrava::formats {

// A file's text as it may go into a line of a table: ASCII that prints.
inline std::string printable(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    if (c < ' ' || c > '~') c = '?';
  }
  return shown;
}

}  // namespace ondrava::formats
