#include "text/free_form.hpp"

#include "text/number_parse.hpp"

namespace ondrava::text {
namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }

}  // namespace

FreeFormRead readFreeForm(LineSource& lines, std::span<double> values) {
  std::size_t taken = 0;
  while (taken < values.size()) {
    const std::optional<std::string_view> line = lines.next();
    if (!line) {
      if (lines.failed()) return FreeFormRead::unreadable;
      return taken == 0 ? FreeFormRead::endOfFile : FreeFormRead::cutOff;
    }
    std::size_t i = 0;
    while (taken < values.size()) {
      while (i < line->size() && isSeparator((*line)[i])) ++i;
      if (i == line->size()) break;
      std::size_t end = i;
      while (end < line->size() && !isSeparator((*line)[end])) ++end;
      const std::optional<double> value = text::parseNumber(line->substr(i, end - i));
      if (!value) return FreeFormRead::unreadable;
      values[taken++] = *value;
      i = end;
    }
  }
  return FreeFormRead::complete;
}

}  // namespace ondrava::text
