#include "text/number_parse.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "text/power_of_ten.hpp"

namespace ondrava::text {
namespace {

// Digits kept of a long mantissa. A halfway point between two doubles has
// at most 767 significant digits, so these and one sticky digit for the
// rest round exactly as the whole mantissa would.
constexpr std::size_t kMaxDigits = 780;

// Exponent digits saturate here: no field is long enough for its digits
// to make up such an exponent, and no sum of exponents can overflow.
constexpr long long kExponentLimit = 1'000'000'000'000'000;

// Beyond these decimal magnitudes a double is infinite or zero.
constexpr long long kOverflowMagnitude = 310;
constexpr long long kUnderflowMagnitude = -330;

enum class ExponentForms { letterE, fortranField };

// A decimal number as significant digits d1d2...dn x 10^exponent.
struct Decimal {
  bool negative = false;
  bool hasPoint = false;
  bool dropped = false;  // nonzero digits beyond kMaxDigits
  std::array<char, kMaxDigits + 1> digits{};
  std::size_t count = 0;
  long long exponent = 0;

  void addDigit(char c, bool afterPoint) {
    if (count == 0 && c == '0') {
      if (afterPoint) --exponent;
    } else if (count < kMaxDigits) {
      digits[count++] = c;
      if (afterPoint) --exponent;
    } else {
      if (!afterPoint) ++exponent;
      dropped = dropped || c != '0';
    }
  }
};

// Walks a field, skipping blanks wherever they are.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // The next non-blank byte, or 0 at the end.
  char peek() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  void advance() { ++pos_; }
  bool atEnd() {
    peek();
    return pos_ == text_.size();
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool takeSign(Reader& reader, bool& negative) {
  const char c = reader.peek();
  if (c != '+' && c != '-') return false;
  negative = c == '-';
  reader.advance();
  return true;
}

bool startsExponent(Reader& reader, ExponentForms forms) {
  const char c = reader.peek();
  if (c == 'E' || c == 'e') {
    reader.advance();
    return true;
  }
  if (forms == ExponentForms::fortranField) {
    if (c == 'D' || c == 'd') {
      reader.advance();
      return true;
    }
    return c == '+' || c == '-';  // the sign belongs to the exponent
  }
  return false;
}

std::optional<Decimal> scan(std::string_view field, ExponentForms forms) {
  Reader reader(field);
  Decimal number;
  takeSign(reader, number.negative);
  bool anyDigit = false;
  for (char c = reader.peek(); isDigit(c) || (c == '.' && !number.hasPoint); c = reader.peek()) {
    if (c == '.') {
      number.hasPoint = true;
    } else {
      number.addDigit(c, number.hasPoint);
      anyDigit = true;
    }
    reader.advance();
  }
  if (!anyDigit) return std::nullopt;
  if (number.dropped) {
    number.digits[number.count++] = '1';
    --number.exponent;
  }
  if (startsExponent(reader, forms)) {
    bool negative = false;
    takeSign(reader, negative);
    if (!isDigit(reader.peek())) return std::nullopt;
    long long exponent = 0;
    for (char c = reader.peek(); isDigit(c); c = reader.peek()) {
      exponent = std::min(exponent * 10 + (c - '0'), kExponentLimit);
      reader.advance();
    }
    number.exponent += negative ? -exponent : exponent;
  }
  if (!reader.atEnd()) return std::nullopt;
  return number;
}

std::optional<double> toDouble(const Decimal& number) {
  const double zero = number.negative ? -0.0 : 0.0;
  if (number.count == 0) return zero;
  const long long magnitude = static_cast<long long>(number.count) + number.exponent;
  if (magnitude > kOverflowMagnitude) return std::nullopt;
  if (magnitude < kUnderflowMagnitude) return zero;
  std::array<char, kMaxDigits + 1 + 24> text;
  char* end = std::copy_n(number.digits.begin(), number.count, text.begin());
  *end++ = 'e';
  end = std::to_chars(end, text.data() + text.size(), number.exponent).ptr;
  double value = 0.0;
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error == std::errc::result_out_of_range) {
    if (magnitude > 0) return std::nullopt;
    return zero;
  }
  return number.negative ? -value : value;
}

// Most numbers in files are short: at most 15 significant digits and a
// small exponent, without blanks inside. Their value is an exact integer
// times or divided by an exact power of ten, rounded once, so correctly
// rounded without the general conversion. Anything else gives no value
// here and takes the general path, which decides what it means.
constexpr int kMaxSimpleDigits = 15;
constexpr int kMaxSimpleExponentDigits = 4;

bool isBlank(char c) { return c == ' '; }

std::optional<double> simpleNumber(std::string_view field, int impliedDecimals) {
  std::size_t i = 0, end = field.size();
  while (i < end && isBlank(field[i])) ++i;
  while (end > i && isBlank(field[end - 1])) --end;
  bool negative = false;
  if (i < end && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  std::uint64_t mantissa = 0;
  int significant = 0, decimals = 0;
  bool anyDigit = false, point = false;
  for (; i < end; ++i) {
    const char c = field[i];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (!isDigit(c)) break;
    anyDigit = true;
    if (point) ++decimals;
    if (mantissa == 0 && c == '0') continue;
    if (++significant > kMaxSimpleDigits) return std::nullopt;
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (!anyDigit) return std::nullopt;
  int exponent = 0;
  if (i < end && (field[i] == 'E' || field[i] == 'e')) {
    bool negativeExponent = false;
    if (++i < end && (field[i] == '+' || field[i] == '-')) negativeExponent = field[i++] == '-';
    int digits = 0;
    for (; i < end && isDigit(field[i]); ++i) {
      if (++digits > kMaxSimpleExponentDigits) return std::nullopt;
      exponent = exponent * 10 + (field[i] - '0');
    }
    if (digits == 0) return std::nullopt;
    if (negativeExponent) exponent = -exponent;
  }
  if (i != end) return std::nullopt;
  if (mantissa == 0) return negative ? -0.0 : 0.0;
  const long long scale = static_cast<long long>(exponent) - (point ? decimals : impliedDecimals);
  if (scale < -kMaxExactPowerOfTen || scale > kMaxExactPowerOfTen) return std::nullopt;
  const double magnitude = timesPowerOfTen(static_cast<double>(mantissa), static_cast<int>(scale));
  return negative ? -magnitude : magnitude;
}

}  // namespace

std::optional<double> parseNumber(std::string_view field) {
  if (const auto simple = simpleNumber(field, 0)) return simple;
  const auto number = scan(field, ExponentForms::letterE);
  if (!number) return std::nullopt;
  return toDouble(*number);
}

std::optional<double> parseTypedNumber(std::string_view field) {
  std::string number(field);
  std::replace(number.begin(), number.end(), ',', '.');
  return parseNumber(number);
}

std::optional<double> readFixedField(std::string_view field, int decimals) {
  if (decimals < 0) throw std::invalid_argument("negative decimals for a fixed field");
  if (field.find_first_not_of(' ') == std::string_view::npos) return 0.0;
  if (const auto simple = simpleNumber(field, decimals)) return simple;
  auto number = scan(field, ExponentForms::fortranField);
  if (!number) return std::nullopt;
  if (!number->hasPoint) number->exponent -= decimals;
  return toDouble(*number);
}

std::optional<float> singlePrecision(std::optional<double> value) {
  // Halfway between the largest float and the next power of two, where
  // rounding to float reaches infinity.
  constexpr double kSingleOverflow = 0x1.ffffffp+127;
  if (!value || !(std::fabs(*value) < kSingleOverflow)) return std::nullopt;
  return static_cast<float>(*value);
}

}  // namespace ondrava::text
