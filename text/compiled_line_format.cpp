#include "text/compiled_line_format.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "text/number_format.hpp"
#include "text/power_of_ten.hpp"

namespace ondrava::text {
namespace {

// Below 2^52 a double's integer part and its fraction are exact in integer
// and double arithmetic.
constexpr double kExactIntegerLimit = 0x1p52;
constexpr int kMaxFastDecimals = static_cast<int>(kIntegerPowersOfTen.size()) - 1;

// 10^digits, or no bound when the field holds more digits than any fast value has.
std::uint64_t digitsBound(int digits) {
  if (digits > kMaxFastDecimals) return std::numeric_limits<std::uint64_t>::max();
  return kIntegerPowersOfTen[static_cast<std::size_t>(digits)];
}

// "00" to "99": two digits at a time take half the divisions.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes the last `count` digits of n, zeros included, to the left of
// `end`; n keeps the digits before them. Returns the first written.
char* writeLastDigits(char* end, std::uint64_t& n, int count) {
  for (; count >= 2; count -= 2) {
    end -= 2;
    std::memcpy(end, &kDigitPairs[static_cast<std::size_t>(n % 100) * 2], 2);
    n /= 100;
  }
  if (count == 1) {
    *--end = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  return end;
}

// Writes at least one digit of n to the left of `end`; returns the first.
char* writeDigits(char* end, std::uint64_t n) {
  while (n >= 100) end = writeLastDigits(end, n, 2);
  return writeLastDigits(end, n, n >= 10 ? 2 : 1);
}

void writeAsterisks(char* end, int width) { std::memset(end - width, '*', static_cast<std::size_t>(width)); }

// The bounds below which the value's digits as an integer fit the field,
// without and with a minus sign. Iw has no point; Fw.d needs its point, its
// d decimals and, when d is 0, one digit ("0."), while ".50" may go
// without the zero.
std::array<std::uint64_t, 2> digitsBounds(const EditDescriptor& descriptor) {
  const bool fixed = descriptor.edit == Edit::fixed;
  const int needed = fixed ? std::max(descriptor.decimals, 1) : 1;
  std::array<std::uint64_t, 2> bounds{};
  for (int sign = 0; sign <= 1; ++sign) {
    const int room = descriptor.width - sign - (fixed ? 1 : 0);
    bounds[static_cast<std::size_t>(sign)] = room >= needed ? digitsBound(room) : 0;
  }
  return bounds;
}

// Iw: the value truncated toward zero, so -0.9 is "0" without a sign.
// Returns false when the value needs the exact path.
bool writeInteger(char* end, int width, const std::array<std::uint64_t, 2>& digitsBelow, double value) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < kExactIntegerLimit)) return false;  // also NaN and the infinities
  const auto digits = static_cast<std::uint64_t>(magnitude);
  const bool negative = value < 0.0 && digits != 0;
  if (digits >= digitsBelow[negative]) {
    writeAsterisks(end, width);
    return true;
  }
  char* first = writeDigits(end, digits);
  if (negative) first[-1] = '-';
  return true;
}

// Fw.d of the scaled value from its digits as an integer, rounded to the
// nearest. Returns false when the value needs the exact path.
bool writeFixed(char* end, int width, int decimals, const std::array<std::uint64_t, 2>& digitsBelow, double scaled,
                ZeroSign zeroSign) {
  const double units = std::fabs(scaled) * kExactPowersOfTen[static_cast<std::size_t>(decimals)];
  if (!(units < kExactIntegerLimit)) return false;  // also NaN and the infinities
  const auto whole = static_cast<std::uint64_t>(units);
  const double fraction = units - static_cast<double>(whole);
  // units is the exact product rounded once. Halves below 2^52 are doubles,
  // and rounding never passes one, so the digits are those of the exact
  // product unless units lands on a half: the product may then lie on
  // either side of it or be a tie, which the exact rest of the product
  // tells (fma rounds once). Ties go to the even digit, as the exact path.
  bool up = fraction > 0.5;
  if (fraction == 0.5) {
    const double rest = std::fma(std::fabs(scaled), kExactPowersOfTen[static_cast<std::size_t>(decimals)], -units);
    up = rest > 0.0 || (rest == 0.0 && whole % 2 == 1);
  }
  std::uint64_t digits = whole + (up ? 1 : 0);
  // A negative value that rounds to zero keeps its sign ("-0.00") unless
  // the sign is dropped; -0.0 has none.
  const bool negative = scaled < 0.0 && (digits != 0 || zeroSign == ZeroSign::kept);
  if (digits >= digitsBelow[negative]) {
    writeAsterisks(end, width);
    return true;
  }
  char* next = writeLastDigits(end, digits, decimals);
  *--next = '.';
  // The zero before the point is left out when the field is one short.
  if (digits != 0 || next - (end - width) > (negative ? 1 : 0)) next = writeDigits(next, digits);
  if (negative) next[-1] = '-';
  return true;
}

}  // namespace

CompiledLineFormat::CompiledLineFormat(const FormatList& list, ZeroSign zeroSign) : zeroSign_(zeroSign) {
  list.forEachField(
      [&](const EditDescriptor& descriptor, int scale) {
        if (descriptor.edit == Edit::text) {
          throw std::invalid_argument("compiled line format: A fields take texts, not numbers");
        }
        width_ += static_cast<std::size_t>(descriptor.width);
        fields_.push_back(
            {.descriptor = descriptor, .scale = scale, .end = width_, .digitsBelow = digitsBounds(descriptor)});
      },
      [&](int blanks) { width_ += static_cast<std::size_t>(blanks); });
}

void CompiledLineFormat::append(std::string& line, std::span<const double> values) const {
  if (values.size() != fields_.size()) {
    throw std::invalid_argument("compiled line format: the values do not match the list in number");
  }
  const std::size_t start = line.size();
  line.resize(start + width_, ' ');
  char* const text = line.data() + start;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const Field& field = fields_[i];
    const EditDescriptor& descriptor = field.descriptor;
    const double value = values[i];
    char* const end = text + field.end;
    bool written = false;
    if (descriptor.edit == Edit::integer) {
      written = writeInteger(end, descriptor.width, field.digitsBelow, value);
    } else if (descriptor.edit == Edit::fixed && descriptor.decimals <= kMaxFastDecimals) {
      written = writeFixed(end, descriptor.width, descriptor.decimals, field.digitsBelow,
                           timesPowerOfTen(value, field.scale), zeroSign_);
    }
    if (!written) {
      const std::string exact = formatNumberField(descriptor, value, field.scale, zeroSign_);
      exact.copy(end - descriptor.width, exact.size());
    }
  }
}

}  // namespace ondrava::text
