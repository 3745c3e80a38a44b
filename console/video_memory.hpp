#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ondrava::console {

// The text display memory: pages 0-7 of 25 rows by 80 columns, each cell a
// character byte (code page 866) followed by an attribute byte, page k at
// byte 4096 * k, exactly as the PC text display lays them out.
class VideoMemory {
 public:
  static constexpr int kPages = 8;
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;
  static constexpr int kPageBytes = 4096;
  static constexpr std::size_t kBytes = static_cast<std::size_t>(kPages) * kPageBytes;
  static constexpr std::uint8_t kBlankAttribute = 0x07;

  VideoMemory();

  // Byte offset of the cell (row, column), both 1-based, within its page.
  static constexpr int cellOffset(int row, int column) { return (row - 1) * 160 + (column - 1) * 2; }

  static constexpr bool validPage(int page) { return page >= 0 && page < kPages; }

  std::uint8_t& character(int page, int row, int column) { return bytes_[page * kPageBytes + cellOffset(row, column)]; }
  std::uint8_t character(int page, int row, int column) const {
    return bytes_[page * kPageBytes + cellOffset(row, column)];
  }
  std::uint8_t& attribute(int page, int row, int column) {
    return bytes_[page * kPageBytes + cellOffset(row, column) + 1];
  }
  std::uint8_t attribute(int page, int row, int column) const {
    return bytes_[page * kPageBytes + cellOffset(row, column) + 1];
  }

  const std::array<std::uint8_t, kBytes>& bytes() const { return bytes_; }

 private:
  std::array<std::uint8_t, kBytes> bytes_{};
};

}  // namespace ondrava::console
