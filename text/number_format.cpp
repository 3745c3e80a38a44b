/*
 * Writes numbers as Fortran-style I, F, E and G fields, and in shortest form. The field functions
 * first check the field's shape, and a bad one throws. They then build the digits with to_chars,
 * and fitRight pads them to the width or gives nothing, which becomes a field full of asterisks. A
 * value that does not fit is thus shown in the output and is no error.
 */
#include "text/number_format.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace ondrava::text {
namespace {

// Room for any text that can fit a field, the optional zero included; a
// longer text makes to_chars fail, which means asterisks anyway.
using Buffer = std::array<char, kMaxFieldWidth + 8>;

void require(const char* problem) {
  if (problem != nullptr) throw std::invalid_argument(problem);
}

std::string asterisks(int width) { return std::string(static_cast<std::size_t>(width), '*'); }

// Right-aligns a number's text in `width` columns, dropping the optional
// zero of "0." or "-0." when that makes it fit.
std::optional<std::string> fitRight(std::string text, int width) {
  const auto w = static_cast<std::size_t>(width);
  // In three columns "0.50" becomes ".50" and "-0.5" becomes "-.5". A bare "0." keeps its zero, or
  // no digit would be left.
  const std::size_t digit = text.front() == '-' ? 1 : 0;
  if (text.size() == w + 1 && text.size() > digit + 2 && text[digit] == '0' && text[digit + 1] == '.') {
    text.erase(digit, 1);
  }
  if (text.size() > w) return std::nullopt;
  text.insert(0, w - text.size(), ' ');
  return text;
}

std::optional<std::string> fixedField(double value, int width, int decimals, ZeroSign zeroSign = ZeroSign::kept) {
  if (!std::isfinite(value) || decimals >= width) return std::nullopt;
  if (value == 0.0) value = 0.0;  // an exact -0.0 is written without a sign
  Buffer buffer;
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
  if (error != std::errc{}) return std::nullopt;
  std::string text(buffer.data(), end);
  // Tested on the rounded text, not the value: -0.04 with one decimal gives "-0.0", which is
  // written "0.0".
  if (zeroSign == ZeroSign::dropped && text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
    text.erase(0, 1);
  }
  // With no decimals to_chars writes no point, but an F field has one: 12 becomes "12.".
  if (decimals == 0) text += '.';
  return fitRight(std::move(text), width);
}

// A magnitude as 0.d1d2...dn x 10^exponent, rounded to n digits.
struct Scientific {
  std::string digits;
  int exponent = 0;
};

Scientific scientific(double magnitude, int digits) {
  // Zero is set apart because the shift of the exponent below would give it exponent 1.
  if (magnitude == 0.0) return {std::string(static_cast<std::size_t>(digits), '0'), 0};
  Buffer buffer;
  // d1.d2...dn e±x, at most digits + 7 bytes: the caller bounds digits by the field width.
  const auto end =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific, digits - 1)
          .ptr;
  const std::string_view text(buffer.data(), end);
  const std::size_t e = text.find('e');
  Scientific result;
  result.digits.reserve(static_cast<std::size_t>(digits));
  for (const char c : text.substr(0, e)) {
    if (c != '.') result.digits += c;
  }
  const std::string_view exponent = text.substr(e + 1);
  // from_chars reads a minus but refuses a plus.
  const std::size_t skip = exponent.front() == '+' ? 1 : 0;
  std::from_chars(exponent.data() + skip, exponent.data() + exponent.size(), result.exponent);
  // Moves the point before the first digit: 1234.5 to three digits is 1.23e+03, hence "123" and
  // exponent 4. Rounding up is already counted: 9.96 to two digits is 1.0e+01, hence "10" and
  // exponent 2.
  result.exponent += 1;
  return result;
}

std::optional<std::string> exponentField(bool negative, const Scientific& number, int width) {
  std::string text = negative ? "-0." : "0.";
  text += number.digits;
  const int magnitude = std::abs(number.exponent);
  // A three-digit exponent takes the place of the E, so the exponent part stays four characters
  // long: 1.5e-300 to two digits is "0.15-299".
  if (magnitude <= 99) text += 'E';
  text += number.exponent < 0 ? '-' : '+';
  if (magnitude > 99) text += static_cast<char>('0' + magnitude / 100);
  text += static_cast<char>('0' + magnitude / 10 % 10);
  text += static_cast<char>('0' + magnitude % 10);
  return fitRight(std::move(text), width);
}

// ".dddE+xx" is the shortest E field: narrower fields never fit.
bool exponentFits(int width, int decimals) { return decimals + 5 <= width; }

}  // namespace

std::string formatI(double value, int width, int minDigits) {
  require(fieldShapeProblem(width, 0, 0));
  if (!std::isfinite(value)) return asterisks(width);
  // Cuts the fraction off without rounding: 2.9 is written as 2.
  double whole = std::trunc(value);
  if (whole == 0.0) whole = 0.0;  // -0.9 truncates to -0.0, written as 0
  Buffer buffer;
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), whole, std::chars_format::fixed, 0);
  if (error != std::errc{}) return asterisks(width);
  std::string digits(buffer.data(), end);
  const std::size_t sign = digits.front() == '-' ? 1 : 0;
  // Zeros go in after the sign: -7 with at least three digits is "-007".
  if (static_cast<int>(digits.size() - sign) < minDigits) {
    digits.insert(sign, static_cast<std::size_t>(minDigits) - (digits.size() - sign), '0');
  }
  return fitRight(digits, width).value_or(asterisks(width));
}

std::string formatF(double value, int width, int decimals, int scale, ZeroSign zeroSign) {
  require(fieldShapeProblem(width, decimals, 0));
  require(scaleFactorProblem(scale));
  // The check for a finite value comes after the scaling, so a scaled result that is infinite
  // gives asterisks too.
  return fixedField(timesPowerOfTen(value, scale), width, decimals, zeroSign).value_or(asterisks(width));
}

std::string formatE(double value, int width, int decimals) {
  require(fieldShapeProblem(width, decimals, 1));
  if (!std::isfinite(value) || !exponentFits(width, decimals)) return asterisks(width);
  return exponentField(value < 0.0, scientific(std::fabs(value), decimals), width).value_or(asterisks(width));
}

std::string formatG(double value, int width, int decimals) {
  require(fieldShapeProblem(width, decimals, 1));
  if (!std::isfinite(value) || !exponentFits(width, decimals)) return asterisks(width);
  const Scientific number = scientific(std::fabs(value), decimals);
  // The exponent is that of the rounded number, so 99.996 to four digits counts as 100.0 with
  // exponent 3. Zero takes the exponent form.
  if (value != 0.0 && number.exponent >= 0 && number.exponent <= decimals) {
    // Four columns stay blank where the exponent would stand. For 12.34 in G10.4 the exponent is
    // 2, so two decimals go into six columns: " 12.34" and four blanks.
    const auto fixed = fixedField(value, width - 4, decimals - number.exponent);
    return fixed ? *fixed + "    " : asterisks(width);
  }
  return exponentField(value < 0.0, number, width).value_or(asterisks(width));
}

namespace {

template <typename Real>
void appendShortestOf(std::string& text, Real value) {
  // The longest shortest form of a double takes 24 characters, so to_chars cannot run out of room.
  std::array<char, 32> buffer;
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  text.append(buffer.data(), end);
}

}  // namespace

void appendShortest(std::string& text, float value, ZeroSign zeroSign) {
  // Only an exact zero needs this: the shortest form does not round a small negative number to
  // zero.
  if (zeroSign == ZeroSign::dropped && value == 0.0f) value = 0.0f;
  appendShortestOf(text, value);
}

// Keeps the sign of a negative zero: -0.0 is written as "-0".
void appendShortest(std::string& text, double value) { appendShortestOf(text, value); }

}  // namespace ondrava::text
