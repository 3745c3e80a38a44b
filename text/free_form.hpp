#pragma once

#include <span>
#include <string_view>

#include "text/line_source.hpp"

namespace ondrava::text {

enum class FreeFormRead {
  complete,    // every value was read
  endOfFile,   // the end came before the first value
  cutOff,      // the end came after some of the values
  unreadable,  // a field that is not a number, or a line that cannot be read
};

// One free-form read: `values.size()` numbers separated by blanks, tabs,
// commas or line ends, starting at the next line and taking as many lines
// as it needs; what is left on its last line is ignored.
FreeFormRead readFreeForm(LineSource& lines, std::span<double> values);

// The number of fields on a line of free-form numbers, numbers or not.
int freeFormFieldCount(std::string_view line);

}  // namespace ondrava::text
