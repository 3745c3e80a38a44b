/*
 * Holds the compiled line format to the text that formatLine gives for the same list and values.
 * Hand-written rounding cases check both against literal results, so an error common to the two
 * would still show. A seeded random run then compares them on values made to fit each field's
 * shape, with the sign of zero kept and dropped. The last test covers appending to existing text
 * and the inputs that throw.
 */
#include "text/compiled_line_format.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/format_list.hpp"
#include "text/power_of_ten.hpp"

namespace ondrava::text {
namespace {

std::string compiledLine(const FormatList& list, std::span<const double> values) {
  std::string line;
  CompiledLineFormat(list).append(line, values);
  return line;
}

// The reference path: each double is wrapped as a FieldValue and the line goes through formatLine.
// Its default zero sign has to match the one CompiledLineFormat takes by default, since the fixed
// cases compare the two without naming it.
std::string slowLine(const FormatList& list, std::span<const double> values, ZeroSign zeroSign = ZeroSign::kept) {
  const std::vector<FieldValue> fields(values.begin(), values.end());
  return formatLine(list, fields, zeroSign);
}

TEST(CompiledLineFormat, TiesAndValuesNextToThemRoundAsTheExactPath) {
  struct Case {
    std::string_view list;
    double value;
    std::string_view expected;
  };
  // The scale factor applies before rounding: under -5P, 125000 becomes the tie 1.25 and goes down
  // to 1.2, while 175000 becomes 1.75 and goes up to 1.8. Where the rounded number has one digit
  // too many for the field, as 99.95 in F4.1, asterisks fill the width.
  const Case cases[] = {
      {"(F5.2)", 0.125, " 0.12"},  // exact ties go to the even digit
      {"(F5.2)", 0.375, " 0.38"},
      {"(F5.2)", -0.125, "-0.12"},
      {"(F4.2)", -0.125, "-.12"},
      {"(F6.3)", 0.0625, " 0.062"},
      {"(F3.0)", 0.5, " 0."},
      {"(F3.0)", 1.5, " 2."},
      {"(F3.0)", 2.5, " 2."},
      {"(F3.0)", -0.5, "-0."},
      {"(F5.2)", 2.675, " 2.67"},  // the doubles lie just below the tie
      {"(F5.2)", 1.005, " 1.00"},
      {"(F5.2)", 0.145, " 0.14"},
      {"(F5.1)", 99.95, "100.0"},  // just above it, rounding across a power of ten
      {"(F4.1)", 99.95, "****"},
      {"(F6.3)", 9.9995, " 9.999"},
      {"(F6.3)", std::nextafter(9.9995, 10.0), "10.000"},
      {"(F5.3)", std::nextafter(9.9995, 10.0), "*****"},
      {"(F4.3)", 0.9995, "****"},
      {"(F4.3)", std::nextafter(0.9995, 0.0), ".999"},
      {"(8P, F7.2)", 1.2345e-6, " 123.45"},
      {"(8P, F5.0)", 2.5e-8, "   2."},  // the scaled value is the tie 2.5
      {"(8P, F6.0)", 1.235e-6, "  124."},
      {"(8P, F5.1)", 3.5e-9, "  0.3"},
      {"(-5P, F6.1)", 125000, "   1.2"},
      {"(-5P, F6.1)", 135000, "   1.4"},
      {"(-5P, F6.1)", 123450, "   1.2"},
      {"(-5P, F6.1)", 175000, "   1.8"},
  };
  for (const Case& c : cases) {
    const auto list = FormatList::parse(c.list);
    const std::array values = {c.value};
    EXPECT_EQ(compiledLine(list, values), c.expected) << std::setprecision(17) << c.value << " in " << c.list;
    EXPECT_EQ(slowLine(list, values), c.expected) << std::setprecision(17) << c.value << " in " << c.list;
  }
}

// The shape of the field each value of a line meets, repeats unrolled.
struct FieldShape {
  Edit edit;
  int width;
  int decimals;
  int scale;
};

// Gives one shape per value, in the order of the values, because the random test sizes its line by
// this count. The scale is kept for F fields only and is 0 for the others, so their test values
// are not shifted. What reaches the second callback adds no shape.
std::vector<FieldShape> fieldShapes(const FormatList& list) {
  std::vector<FieldShape> shapes;
  list.forEachField(
      [&](const EditDescriptor& d, int scale) {
        shapes.push_back({d.edit, d.width, d.decimals, d.edit == Edit::fixed ? scale : 0});
      },
      [](int) {});
  return shapes;
}

// Moves the value by up to two representable doubles either way. Zero steps are among the draws,
// so a tie passed in is tested itself as well as its neighbours.
double nudged(std::mt19937_64& random, double value) {
  const int steps = std::uniform_int_distribution(-2, 2)(random);
  for (int i = 0; i < std::abs(steps); ++i) value = std::nextafter(value, steps < 0 ? -INFINITY : INFINITY);
  return value;
}

// value * 10^-exponent for any exponent, as far as a double goes.
double shiftedDown(double value, int exponent) {
  // Large shifts go in steps so that no call gets an exponent beyond kMaxExactPowerOfTen in size;
  // the last call takes the remainder. The shift can be decimals plus scale, which is 23 for F30.1
  // under 22P.
  for (; exponent > kMaxExactPowerOfTen; exponent -= kMaxExactPowerOfTen) {
    value = timesPowerOfTen(value, -kMaxExactPowerOfTen);
  }
  for (; exponent < -kMaxExactPowerOfTen; exponent += kMaxExactPowerOfTen) {
    value = timesPowerOfTen(value, kMaxExactPowerOfTen);
  }
  return timesPowerOfTen(value, -exponent);
}

// A value for the field drawn from what tends to go wrong: ordinary values
// of the field's range, any magnitude, decimal ties and their neighbours,
// exact binary ties, values rounding up across a power of ten or to a
// negative zero, floats, and the special doubles.
double awkwardValue(std::mt19937_64& random, const FieldShape& field) {
  constexpr double kSpecials[] = {NAN,
                                  INFINITY,
                                  -INFINITY,
                                  0.0,
                                  -0.0,
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::max(),
                                  0x1p52,
                                  0x1p52 - 0.5,
                                  -0x1p52 + 1,
                                  0x1p53,
                                  1e15,
                                  -4.5e15,
                                  1e19,
                                  1.8446744073709552e19,
                                  1e300};
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double sign = unit(random) < 0.3 ? -1.0 : 1.0;
  // Digits that fit ahead of the point: 7 - 2 - 1 = 4 for F7.2. The cap of 17 and the later max
  // with 0 keep it a usable index into the table of powers.
  const int digits = std::min(field.width - field.decimals - 1, 17);
  // Moving a value down by this many places makes 1 stand for one unit of the last printed digit.
  const int shift = field.decimals + field.scale;
  switch (std::uniform_int_distribution(0, 9)(random)) {
    case 0:
    case 1:
      // Drawn below 10^digits as printed, then the field's scale is undone: for F7.2 under 8P the
      // value lies below 10^4 * 10^-8, so most draws fill the field without overflowing it.
      return sign * shiftedDown(unit(random) * kExactPowersOfTen[std::max(digits, 0)], field.scale);
    case 2:
      return static_cast<float>(sign * shiftedDown(unit(random) * kExactPowersOfTen[std::max(digits, 0)], field.scale));
    case 3:
      return sign * std::pow(10.0, std::uniform_real_distribution(-25.0, 25.0)(random));
    case 4: {
      const auto units = std::uniform_int_distribution<std::int64_t>(0, 1'000'000'000)(random);
      // A whole number of last-digit units and a half: 12345.5 units in F7.2 give 123.455, which a
      // double can only approximate, so the correct direction depends on the exact binary value.
      return sign * nudged(random, shiftedDown(static_cast<double>(units) + 0.5, shift));
    }
    case 5: {
      const auto odd = 2 * std::uniform_int_distribution<std::int64_t>(0, 1 << 20)(random) + 1;
      // An odd number over 2^(decimals + 1) lies exactly halfway between two printed values: with
      // two decimals, 1/8 is 0.125. Without a scale factor the value is exact, so the rule of the
      // even digit decides.
      return sign * shiftedDown(std::ldexp(static_cast<double>(odd), -field.decimals - 1), field.scale);
    }
    case 6: {
      const int power = std::uniform_int_distribution(0, std::clamp(digits + 1, 0, 17))(random);
      // Half a last-digit unit below a power of ten: for F7.2 and power 2 this is 99.995, whose
      // neighbours print as 99.99 or 100.00. Powers up to digits + 1 also take the carry past the
      // field's width.
      const double belowPower = kExactPowersOfTen[power] - 0.5 / kExactPowersOfTen[std::min(field.decimals, 22)];
      return sign * nudged(random, shiftedDown(belowPower, field.scale));
    }
    case 7:
      // Smaller than one unit of the last digit and negative, so about half of these round to zero
      // and test its sign.
      return -shiftedDown(unit(random), shift);
    case 8:
      return sign * nudged(random, std::round(unit(random) * 1e4));
    default:
      return kSpecials[std::uniform_int_distribution<std::size_t>(0, std::size(kSpecials) - 1)(random)];
  }
}

std::string described(std::span<const double> values) {
  std::ostringstream text;
  text << std::setprecision(17);
  // Seventeen digits identify a double, and the hexadecimal form shows its bits, so a failing
  // value can be put into a fixed case unchanged. The stream returns to the default form before
  // the next value.
  for (const double v : values) text << v << " (" << std::hexfloat << v << std::defaultfloat << ") ";
  return text.str();
}

// The four station tables and lists with odd corners: one-column fields,
// E and G fields among blanks, the extreme scale factors, and decimals at
// and beyond what the fast path takes.
constexpr std::string_view kAwkwardLists[] = {
    "(I3, F7.2, F8.2, I3)",
    "(2F7.1, 6F7.3, 8P, F7.2, 0P, F7.1, F7.1)",
    "(2F6.0, 2F7.3, 8P, 3F8.1, F5.1, 0P, F8.2, F7.2, F7.1, F6.2, -5P, F6.1)",
    "(F6.0, 3F6.2, -8P, F8.2, 0P, 2F6.2, -8P, 2F8.2)",
    "(I1, F1.0, F2.0, F3.1, F4.2, I2)",
    "(3X, I10, 2X, F25.15, E12.5, G15.6, F6.3)",
    "(22P, F30.1, -22P, F12.10, 0P, F25.0, I20)",
    "(F40.19, F30.20, 2F9.4, 1X)",
};

class CompiledLineFormatOnList : public testing::TestWithParam<std::string_view> {};

// 300,000 values per list, 2.4 million in all, with either sign of zero.
TEST_P(CompiledLineFormatOnList, LinesMatchTheExactPathOnAwkwardValues) {
  constexpr std::size_t kValues = 300'000;
  const auto list = FormatList::parse(GetParam());
  // Each format is compiled once and used for all lines, so anything a line left behind in it
  // would show in the next.
  const std::array compiled = {std::pair(ZeroSign::kept, CompiledLineFormat(list)),
                               std::pair(ZeroSign::dropped, CompiledLineFormat(list, ZeroSign::dropped))};
  const std::vector<FieldShape> shapes = fieldShapes(list);
  // The fixed seed makes a failing run repeatable.
  std::mt19937_64 random(20240611);
  std::vector<double> values(shapes.size());
  std::string line;
  int failures = 0;
  // Counts values, not lines, so a list must take at least one value or n would never advance.
  // Stopping after a few failures keeps the report readable.
  for (std::size_t n = 0; n < kValues && failures < 5; n += values.size()) {
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = awkwardValue(random, shapes[i]);
    for (const auto& [zeroSign, format] : compiled) {
      // append adds to what the string holds, so the last line has to go first.
      line.clear();
      format.append(line, values);
      const std::string expected = slowLine(list, values, zeroSign);
      if (line != expected) {
        ++failures;
        ADD_FAILURE() << "fast  \"" << line << "\"\nexact \"" << expected << "\"\nfor " << described(values)
                      << (zeroSign == ZeroSign::dropped ? " without the sign of zero" : "");
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(StationAndOddLists, CompiledLineFormatOnList, testing::ValuesIn(kAwkwardLists));

TEST(CompiledLineFormat, AppendsWholeLinesAndRefusesWhatItCannotWrite) {
  const auto list = FormatList::parse("(I3, 2X, F7.2, E10.3)");
  const CompiledLineFormat compiled(list);
  std::string lines = "> ";
  const std::array first = {12.0, -0.004, 12346.0};
  const std::array second = {-1000.0, 1e6, -0.5};
  compiled.append(lines, first);
  compiled.append(lines, second);
  // Nothing separates the two lines: the second starts right at the asterisks of -1000 in I3. The
  // minus of -0.004 survives rounding to zero here and is gone in the next check.
  EXPECT_EQ(lines, ">  12    -0.00 0.123E+05***  *******-0.500E+00");
  lines.clear();
  CompiledLineFormat(list, ZeroSign::dropped).append(lines, first);
  EXPECT_EQ(lines, " 12     0.00 0.123E+05");

  // The list takes three values. A text field, by contrast, is refused as soon as the format is
  // compiled, before there are values.
  const std::array tooFew = {1.0, 2.0};
  EXPECT_THROW(compiled.append(lines, tooFew), std::invalid_argument);
  EXPECT_THROW(CompiledLineFormat(FormatList::parse("(A, F7.2)")), std::invalid_argument);
}

}  // namespace
}  // namespace ondrava::text
