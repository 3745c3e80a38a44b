#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ondrava::text {

// What a path (in the locale's encoding) names, as an input file of data.
enum class InputFile {
  readable,    // a regular file that can be opened for reading
  missing,     // nothing of that name
  notRegular,  // a folder, a pipe, a device: reading it would fail or wait forever
  unreadable,  // a regular file without the right to read it
};

InputFile inputFileKind(const std::string& path);

// The size of the regular file a path names (/dev/stdin: standard input's);
// none for a pipe, a device or a path that names nothing.
std::optional<std::uint64_t> regularFileSize(const std::string& path);

}  // namespace ondrava::text
