#pragma once

#include <unistd.h>

#include <cstddef>

namespace ondrava::console {

// Writes all size bytes unless the descriptor fails; async-signal-safe.
inline void writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t put = write(fd, data, size);
    if (put <= 0) return;
    data += put;
    size -= static_cast<std::size_t>(put);
  }
}

}  // namespace ondrava::console
