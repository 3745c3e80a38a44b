#pragma once

#include <string>

namespace ondrava::text {

// Whether two paths (in the locale's encoding) name one existing file, by
// its device and inode: through links and any spelling of the path. So an
// output that would overwrite an input can be refused before it is opened.
bool isSameFile(const std::string& first, const std::string& second);

}  // namespace ondrava::text
