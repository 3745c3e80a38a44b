#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "text/cp866.hpp"

namespace ondrava::text {

// The text without its trailing blanks: what is written, compared and
// centred of the program's blank-padded texts.
constexpr std::string_view withoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// A blank-padded text of N code page 866 bytes, as the program's items,
// message lines and file names are stored. Longer input is cut to N.
template <std::size_t N>
class FixedText {
 public:
  constexpr FixedText() { bytes_.fill(' '); }

  // From code page 866 bytes.
  constexpr explicit FixedText(std::string_view cp866) : FixedText() { assign(cp866); }

  // From a UTF-8 program text, converted at compile time where possible.
  static constexpr FixedText fromUtf8(std::string_view utf8) {
    FixedText result;
    std::size_t pos = 0;
    std::size_t i = 0;
    while (pos < utf8.size() && i < N) {
      const int byte = unicodeToCp866(decodeUtf8(utf8, pos));
      result.bytes_[i++] = static_cast<char>(byte < 0 ? '?' : byte);
    }
    return result;
  }

  constexpr void assign(std::string_view cp866) {
    bytes_.fill(' ');
    std::copy_n(cp866.begin(), std::min(cp866.size(), N), bytes_.begin());
  }

  constexpr void clear() { bytes_.fill(' '); }

  static constexpr std::size_t capacity() { return N; }

  // Length without trailing blanks.
  constexpr std::size_t length() const { return withoutTrailingBlanks(full()).size(); }

  // All N bytes, trailing blanks included.
  constexpr std::string_view full() const { return {bytes_.data(), N}; }

  // The text without trailing blanks.
  constexpr std::string_view trimmed() const { return {bytes_.data(), length()}; }

  // The N bytes for editing in place.
  constexpr std::span<char> bytes() { return bytes_; }

  constexpr char& operator[](std::size_t i) { return bytes_[i]; }
  constexpr char operator[](std::size_t i) const { return bytes_[i]; }

  constexpr bool operator==(const FixedText&) const = default;

 private:
  std::array<char, N> bytes_{};
};

}  // namespace ondrava::text
