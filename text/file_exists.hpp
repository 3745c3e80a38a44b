#pragma once

#include <string>

namespace ondrava::text {

// Whether the path (in the locale's encoding) names something that can be
// read as a file; a folder is not one.
bool fileExists(const std::string& path);

}  // namespace ondrava::text
