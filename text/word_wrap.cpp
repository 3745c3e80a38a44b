/*
 * Cuts the text greedily into views of the caller's bytes, which must outlive the result.
 */
#include "text/word_wrap.hpp"

namespace ondrava::text {

std::vector<std::string_view> wrapWords(std::string_view text, std::size_t width) {
  std::vector<std::string_view> lines;
  if (width == 0) return lines;
  for (;;) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    if (text.empty()) return lines;
    std::size_t length = text.size();
    if (length > width) {
      // Position width itself is searched, so a word that exactly fills the line stays whole:
      // "abcde fg" at width 5 breaks at 5.
      const std::size_t blank = text.rfind(' ', width);
      length = blank == std::string_view::npos || blank == 0 ? width : blank;
    }
    std::string_view line = text.substr(0, length);
    while (line.ends_with(' ')) line.remove_suffix(1);
    lines.push_back(line);
    text.remove_prefix(length);
  }
}

}  // namespace ondrava::text
