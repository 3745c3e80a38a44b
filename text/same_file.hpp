#pragma once

#include <string>

namespace ondrava::text {

// Whether two paths (in the locale's encoding) name one existing file, by
// its device and inode: through links and any spelling of the path. So an
// output that would overwrite an input can be refused before it is opened.
bool isSameFile(const std::string& first, const std::string& second);

// Whether an open descriptor, such as standard input or output, is a
// regular file that the path names too, or the other descriptor is: a
// standard stream redirected to or from a file. A terminal, a pipe or a
// device shared is no file to destroy.
bool isSameFile(int descriptor, const std::string& path);
bool isSameFile(int first, int second);

}  // namespace ondrava::text
