/*
 * Turns the character cells of a console page into UTF-8 text, one row at a time or as a whole
 * page.
 */
#include "tests/support/screen_reader.hpp"

#include "text/cp866.hpp"

namespace ondrava::testing {

std::string screenRow(const console::Console& console, int page, int row, int from, int to) {
  std::string bytes;
  for (int c = from; c <= to; ++c) bytes += static_cast<char>(console.memory().character(page, row, c));
  while (!bytes.empty() && bytes.back() == ' ') bytes.pop_back();
  // Converted last, while one byte is still one cell; a blank row gives an empty string.
  return text::screenToUtf8(bytes);
}

std::string screenDump(const console::Console& console, int page) {
  std::string dump;
  for (int r = 1; r <= console::VideoMemory::kRows; ++r) dump += screenRow(console, page, r) + "\n";
  return dump;
}

}  // namespace ondrava::testing
