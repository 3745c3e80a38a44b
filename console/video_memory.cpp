/*
 * Blanks all eight pages, including the 96 bytes after row 25.
 */
#include "console/video_memory.hpp"

namespace ondrava::console {

VideoMemory::VideoMemory() {
  for (int i = 0; i < kPages * kPageBytes; i += 2) {
    bytes_[i] = ' ';
    bytes_[i + 1] = kBlankAttribute;
  }
}

}  // namespace ondrava::console
