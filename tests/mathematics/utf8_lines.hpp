#pragma once

#include <string>
#include <vector>

#include "text/cp866.hpp"

namespace ondrava::mathematics {

// Result lines in code page 866 as UTF-8, for readable expectations.
inline std::vector<std::string> utf8(const std::vector<std::string>& lines) {
  std::vector<std::string> result;
  for (const auto& line : lines) result.push_back(text::cp866ToUtf8(line));
  return result;
}

}  // namespace ondrava::mathematics
