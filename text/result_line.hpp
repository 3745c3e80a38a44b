#pragma once

#include <string>
#include <string_view>

#include "text/cp866.hpp"
#include "text/number_format.hpp"

namespace ondrava::text {

// A result line built left to right from program texts (UTF-8, converted
// to code page 866) and numeric fields.
class ResultLine {
 public:
  ResultLine& text(std::string_view utf8) {
    bytes_ += toCp866(utf8);
    return *this;
  }
  // Code page 866 bytes as they are, such as a menu item's text.
  ResultLine& bytes(std::string_view cp866) {
    bytes_ += cp866;
    return *this;
  }
  ResultLine& i(int width, double value) {
    bytes_ += formatI(value, width);
    return *this;
  }
  // A whole number at its own length.
  ResultLine& integer(long long value) {
    int width = value < 0 ? 2 : 1;
    for (long long rest = value / 10; rest != 0; rest /= 10) ++width;
    bytes_ += formatI(static_cast<double>(value), width);
    return *this;
  }
  ResultLine& f(int width, int decimals, double value) {
    bytes_ += formatF(value, width, decimals);
    return *this;
  }
  ResultLine& e(int width, int decimals, double value) {
    bytes_ += formatE(value, width, decimals);
    return *this;
  }
  ResultLine& g(int width, int decimals, double value) {
    bytes_ += formatG(value, width, decimals);
    return *this;
  }

  const std::string& str() const { return bytes_; }
  operator std::string_view() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace ondrava::text
