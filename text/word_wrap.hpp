#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace ondrava::text {

// The text in lines of at most width bytes, broken at blanks; a word longer
// than a line is cut. The blanks at a break are dropped.
std::vector<std::string_view> wrapWords(std::string_view text, std::size_t width);

}  // namespace ondrava::text
