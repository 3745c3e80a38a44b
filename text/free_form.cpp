/*
 * Reads numbers by cutting lines into fields at separators. readFreeForm draws lines from the
 * LineSource until the span is full, so a read may cross lines but never shares its last one with
 * the next read.
 */
#include "text/free_form.hpp"

#include "text/number_parse.hpp"

namespace ondrava::text {
namespace {

// A run of separators counts as one, so "1,,2" holds two fields.
bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }

// The field at or after `from` on the line, empty at its end; `from` moves past it.
std::string_view nextField(std::string_view line, std::size_t& from) {
  while (from < line.size() && isSeparator(line[from])) ++from;
  const std::size_t start = from;
  while (from < line.size() && !isSeparator(line[from])) ++from;
  return line.substr(start, from - start);
}

}  // namespace

FreeFormRead readFreeForm(LineSource& lines, std::span<double> values) {
  std::size_t taken = 0;
  while (taken < values.size()) {
    const std::optional<std::string_view> line = lines.next();
    if (!line) {
      if (lines.failed()) return FreeFormRead::unreadable;
      // Values already stored stay in the span, here as after an unreadable field.
      return taken == 0 ? FreeFormRead::endOfFile : FreeFormRead::cutOff;
    }
    std::size_t i = 0;
    while (taken < values.size()) {
      const std::string_view field = nextField(*line, i);
      if (field.empty()) break;
      const std::optional<double> value = text::parseNumber(field);
      if (!value) return FreeFormRead::unreadable;
      values[taken++] = *value;
    }
  }
  return FreeFormRead::complete;
}

int freeFormFieldCount(std::string_view line) {
  int count = 0;
  for (std::size_t i = 0; !nextField(line, i).empty();) ++count;
  return count;
}

}  // namespace ondrava::text
