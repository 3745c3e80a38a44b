/*
 * Checks that text becomes the right number, or no number at all, on four routes: free-form
 * fields, fields typed by a person, fixed-width fields with implied decimals, and the narrowing of
 * a double to a float. Tables list accepted and refused spellings one by one, and a random run
 * compares results with strtod. A refused text gives an empty optional, so each test looks at
 * has_value() before it reads the number. A negative count of implied decimals is a caller's error
 * and throws instead.
 */
#include "text/number_parse.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

namespace ondrava::text {
namespace {

TEST(ParseNumber, ConvertsTheWholeField) {
  struct Case {
    std::string field;
    double expected;
  };
  // The range is judged on mantissa and exponent together: 1 followed by 400 zeros is beyond a
  // double by itself, yet with e-400 it is exactly 1. Too small a number is accepted as 0, as
  // 1e-999 shows, while too large a one is refused further down. Exponents with more digits than
  // an int holds must not wrap round: 0e99999999999 stays 0.
  const Case cases[] = {
      {"35", 35},
      {"10", 10},
      {"0", 0},
      {"1e3", 1000},
      {"1E3", 1000},
      {"-.5", -0.5},
      {"+2.", 2},
      {"12345678901234", 12345678901234.0},
      {"1.5e+2", 150},
      {"1.5E-2", 0.015},
      {" 1 e 5 ", 1e5},
      {"0.1", 0.1},
      {"007.50", 7.5},
      {"1e308", 1e308},
      {"1e-310", 1e-310},
      {"1e-999", 0},
      {"0e99999999999", 0},
      {"1e-99999999999999999999", 0},
      {"1" + std::string(400, '0') + "e-400", 1},
      {"0." + std::string(100000, '0') + "1e100001", 1},
      // 2^53 + 1 is halfway between two doubles: the digits far behind
      // decide, so long mantissas must not be cut short.
      {"9007199254740993", 9007199254740992.0},
      {"9007199254740993." + std::string(800, '0') + "1", 9007199254740994.0},
  };
  for (const auto& c : cases) {
    const auto value = parseNumber(c.field);
    // Some fields run to 100,000 characters, so a failure prints no more than the first 40.
    ASSERT_TRUE(value.has_value()) << c.field.substr(0, 40);
    EXPECT_EQ(*value, c.expected) << c.field.substr(0, 40);
  }
  // -0.0 compares equal to 0.0, so the sign kept by an underflowing negative number needs its own
  // check.
  EXPECT_TRUE(std::signbit(*parseNumber("-1e-999")));
}

// Short numbers take a quicker path than long ones; both must give the
// correctly rounded double that strtod gives, across the boundary of 15
// digits and of the exactly held powers of ten.
TEST(ParseNumber, ShortAndLongNumbersRoundAsStrtod) {
  // The fixed seed makes a failing field come up again on the next run with the same standard
  // library.
  std::mt19937_64 random(20261224);
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int n = 0; n < 200000; ++n) {
    std::string digits;
    const int count = pick(1, 18);
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + pick(0, 9));
    std::string field = pick(0, 1) ? "-" : "";
    // The point may fall before the first digit or after the last, so forms such as ".123" and
    // "123." are drawn too.
    const int point = pick(0, count);
    field += digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
    if (pick(0, 1)) field += "e" + std::to_string(pick(-30, 30));
    const auto value = parseNumber(field);
    ASSERT_TRUE(value.has_value()) << field;
    ASSERT_EQ(*value, std::strtod(field.c_str(), nullptr)) << field;
    // The same digits also go through the fixed field, where the decimals are implied: "12345"
    // with 3 must equal strtod of "12345e-3", that is 12.345. The blanks on both sides must not
    // count as digits.
    const int implied = pick(0, 6);
    const auto fixed = readFixedField(" " + digits + " ", implied);
    ASSERT_TRUE(fixed.has_value()) << digits;
    ASSERT_EQ(*fixed, std::strtod((digits + "e-" + std::to_string(implied)).c_str(), nullptr))
        << digits << " d=" << implied;
  }
}

TEST(ParseNumber, RefusesWhatIsNotANumber) {
  // The explicit length 2 keeps the NUL inside the string; without it the field would be a valid
  // "1". 1.8e308 lies just above the largest double, about 1.797e308, and 5000 nines overflow
  // without any exponent.
  const std::string cases[] = {
      "",
      " ",
      "+",
      "-",
      ".",
      "+.",
      "e5",
      "E5",
      ".e1",
      "1e",
      "1e+",
      "1e-",
      "1.2.3",
      "--1",
      "+-1",
      "1-",
      "1e5.0",
      "1e5e5",
      "1+5",
      "1d5",
      "1,5",
      "inf",
      "nan",
      "0x10",
      "1e999",
      "-1e999",
      "1.8e308",
      std::string("1\0", 2),
      std::string(5000, '9'),
  };
  for (const auto& field : cases) {
    EXPECT_FALSE(parseNumber(field).has_value()) << field.substr(0, 40);
  }
}

// A typed comma is the decimal point; a second one is no number.
TEST(ParseTypedNumber, TakesACommaForThePoint) {
  // The point stays valid in typed text, but a field may not hold both: "1,5.0" is refused like
  // "1,2,3".
  const std::pair<std::string_view, std::optional<double>> cases[] = {
      {"60,5", 60.5},          {"-45,25", -45.25},      {",5", 0.5},         {"1,5e2", 150.0},   {"60.5", 60.5},
      {"1,2,3", std::nullopt}, {"1,5.0", std::nullopt}, {",", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& [field, value] : cases) EXPECT_EQ(parseTypedNumber(field), value) << field;
  EXPECT_FALSE(parseNumber("60,5"));  // files keep the comma a separator
}

TEST(ReadFixedField, ImpliedDecimalsBlanksAndExponents) {
  struct Case {
    std::string_view field;
    int decimals;
    double expected;
  };
  // Implied decimals count where the field has no point of its own: "  1234" with 2 is 12.34, and
  // " 12.34" is the same. An exponent comes on top of them, so "  15E1" with 2 is 0.15 times 10,
  // or 1.5. A sign alone may open the exponent, D serves as well as E, and a blank or empty field
  // is 0.
  const Case cases[] = {
      {"  1234", 2, 12.34}, {" 12.34", 2, 12.34}, {"  12.3", 2, 12.3},  {"  1234", 3, 1.234}, {"   123", 0, 123},
      {"  -123", 2, -1.23}, {" 1234", 2, 12.34},  {"1234  ", 2, 12.34},  // blanks are ignored, not zeros
      {"12 34", 2, 12.34},  {"      ", 2, 0},     {"", 2, 0},           {" 1.5E2", 2, 150},   {"  15E1", 2, 1.5},
      {" 1.5+2", 2, 150},   {" 1.5D2", 2, 150},   {"15d-1", 0, 1.5},
  };
  for (const auto& c : cases) {
    const auto value = readFixedField(c.field, c.decimals);
    ASSERT_TRUE(value.has_value()) << '"' << c.field << "\" F." << c.decimals;
    EXPECT_DOUBLE_EQ(*value, c.expected) << '"' << c.field << "\" F." << c.decimals;
  }
}

TEST(ReadFixedField, RefusesGarbage) {
  // A blank field is 0, but a lone sign or point is refused. "1 2 -" closes up to "12-", whose
  // sign opens an exponent without digits.
  const std::string_view cases[] = {"  12a4", "     -", "    .",  "  1.2.", "***.**",
                                    " 1.5E",  "1.5+",   " 1e999", "1 2 -"};
  for (const auto field : cases) {
    EXPECT_FALSE(readFixedField(field, 2).has_value()) << '"' << field << '"';
  }
  EXPECT_THROW(readFixedField("1", -1), std::invalid_argument);
}

TEST(SinglePrecision, RefusesWhatRoundsBeyondTheLargestFloat) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  struct Case {
    std::optional<double> value;
    std::optional<float> expected;
  };
  // The limit applies after rounding, so a double slightly above the largest float still passes if
  // it rounds down to it. Underflow to 0 is accepted; infinity, NaN and an empty input all give an
  // empty result.
  const Case cases[] = {
      {0.0, 0.0f},
      {-12.5, -12.5f},
      {1e38, 1e38f},
      {double(kLargest), kLargest},
      {-double(kLargest), -kLargest},
      {0x1.fffffefffffffp+127, kLargest},  // just below halfway: rounds down to the largest
      {0x1.ffffffp+127, std::nullopt},     // halfway rounds to even: infinity
      {1e39, std::nullopt},
      {-1e39, std::nullopt},
      {1e300, std::nullopt},
      {1e-50, 0.0f},
      {std::numeric_limits<double>::infinity(), std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    // The -1 merely labels the empty input in a failure message; no case uses it as a value.
    EXPECT_EQ(singlePrecision(c.value), c.expected) << c.value.value_or(-1);
  }
}

}  // namespace
}  // namespace ondrava::text
