/*
 * Pins down the text of single numeric fields for the I, F, E and G forms and for the shortest
 * form of a float. Each table pairs a value and a field shape with the exact characters expected,
 * and small helpers run the tables and name the failing descriptor. The cases sit at the borders:
 * ties, carries into another digit, fields one column too short, negative zero, and values that
 * are not finite. The last test covers shapes that are refused by an exception, unlike values that
 * don't fit, which give asterisks.
 */
#include "text/number_format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ondrava::text {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct FieldCase {
  double value;
  int width;
  int decimals;
  std::string_view expected;
};

// Takes any callable of value, width and decimals, so formatE and formatG can be passed as they
// are.
template <typename Format>
void expectFields(Format format, std::string_view descriptor, std::span<const FieldCase> cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(format(c.value, c.width, c.decimals), c.expected)
        << c.value << " in " << descriptor << c.width << "." << c.decimals;
  }
}

TEST(FormatI, TruncatesTowardZeroAndOverflowsToAsterisks) {
  struct Case {
    double value;
    int width;
    std::string_view expected;
    int minDigits = 1;
  };
  // The minus counts towards the width: -10000 needs six columns and fills five with asterisks.
  // Truncation comes before the sign, so -0.9 gives a plain 0. The fourth number, where given,
  // pads with zeros: 7 with two digits is 07.
  const Case cases[] = {
      {35, 3, " 35"},      {7, 2, "07", 2},      {0, 2, "00", 2},       {-7, 4, " -07", 2}, {123, 2, "**", 2},
      {-12, 4, " -12"},    {1500.7, 5, " 1500"}, {-1500.7, 5, "-1500"}, {-0.9, 5, "    0"}, {0, 1, "0"},
      {99999, 5, "99999"}, {100000, 5, "*****"}, {-10000, 5, "*****"},  {6300, 4, "6300"},  {1e300, 6, "******"},
      {kNaN, 3, "***"},    {kInf, 3, "***"},     {-kInf, 3, "***"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatI(c.value, c.width, c.minDigits), c.expected)
        << c.value << " in I" << c.width << "." << c.minDigits;
  }
}

TEST(FormatF, RoundsTheBinaryValueAndDropsTheLeadingZeroOnlyWhenShort) {
  // Rounding comes first, then the fit: 99.996 becomes 100.00 and no longer fits five columns. A
  // zero ahead of the point is given up if that saves the field, so -0.5 in F4.2 is -.50, but
  // three columns are too few even then. A negative value that rounds to zero keeps its minus,
  // while -0.0 has none.
  const FieldCase cases[] = {
      {35, 7, 3, " 35.000"},     {123.456, 6, 2, "123.46"}, {-123.456, 8, 2, " -123.46"},
      {2.675, 5, 2, " 2.67"},  // the double is 2.67499999...
      {0.125, 5, 2, " 0.12"},  // an exact tie goes to the even digit
      {0.375, 5, 2, " 0.38"},    {0.5, 4, 2, "0.50"},       {0.5, 3, 2, ".50"},
      {-0.5, 5, 2, "-0.50"},     {-0.5, 4, 2, "-.50"},      {-0.5, 3, 2, "***"},
      {0.001, 7, 2, "   0.00"},  {-0.001, 7, 2, "  -0.00"}, {-0.0, 7, 2, "   0.00"},
      {0.3, 2, 0, "0."},         {0.7, 2, 0, "1."},         {0.3, 1, 0, "*"},
      {1234.4, 6, 0, " 1234."},  {99.996, 6, 2, "100.00"},  {99.996, 5, 2, "*****"},
      {-99.99, 7, 2, " -99.99"}, {60.25f, 7, 2, "  60.25"}, {1492.3f - 1000, 5, 1, "492.3"},
      {1, 5, 7, "*****"},        {1e300, 8, 2, "********"}, {kNaN, 7, 3, "*******"},
      {-kInf, 7, 3, "*******"},
  };
  // The lambda fills in the scale and zero sign, since default arguments are lost when a function
  // is passed as a value.
  expectFields([](double v, int w, int d) { return formatF(v, w, d); }, "F", cases);
}

struct ScaledCase {
  double value;
  int width;
  int decimals;
  int scale;
  std::string_view expected;
};

void expectScaledFields(std::span<const ScaledCase> cases, ZeroSign zeroSign) {
  for (const auto& c : cases) {
    EXPECT_EQ(formatF(c.value, c.width, c.decimals, c.scale, zeroSign), c.expected)
        << c.value << " in " << c.scale << "P F" << c.width << "." << c.decimals;
  }
}

TEST(FormatF, ScaleFactorMultipliesByAPowerOfTen) {
  // The width is judged after scaling: 2e-5 under 8P is 2000.0, six characters for a field of
  // five.
  const ScaledCase cases[] = {
      {1.2345e-6f, 7, 2, 8, " 123.45"}, {-3.2e-7f, 8, 1, 8, "   -32.0"}, {123456, 6, 1, -5, "   1.2"},
      {4.5e8, 8, 2, -8, "    4.50"},    {2e-5, 5, 1, 8, "*****"},        {1, 5, 1, 0, "  1.0"},
  };
  expectScaledFields(cases, ZeroSign::kept);
}

// Tables read by other programs drop the sign of a value that rounds to
// zero; what does not round to zero keeps it.
TEST(FormatF, DroppedZeroSignOnlyWhereTheDigitsAreAllZero) {
  // Dropping the minus also frees its column, so -0.004 fits F4.2 as 0.00 with its leading zero.
  // The double nearest -0.005 lies just beyond the tie, so it rounds to -0.01 and keeps its sign.
  const ScaledCase cases[] = {
      {-0.001, 7, 2, 0, "   0.00"},  {-0.004, 4, 2, 0, "0.00"}, {-0.004, 3, 2, 0, ".00"},
      {-0.4, 2, 0, 0, "0."},         {-0.6, 3, 0, 0, "-1."},    {-0.005, 7, 2, 0, "  -0.01"},
      {-4e-11, 8, 2, 8, "    0.00"}, {-0.0, 5, 1, 0, "  0.0"},  {-1e-300, 30, 25, 0, "   0.0000000000000000000000000"},
  };
  expectScaledFields(cases, ZeroSign::dropped);
}

TEST(AppendShortest, DroppedZeroSignOnlyForZero) {
  struct Case {
    float value;
    ZeroSign zeroSign;
    std::string_view expected;
  };
  const Case cases[] = {
      {-0.0f, ZeroSign::kept, "-0"},
      {-0.0f, ZeroSign::dropped, "0"},
      {-1e-30f, ZeroSign::dropped, "-1e-30"},
      {25.698f, ZeroSign::dropped, "25.698"},
  };
  for (const auto& c : cases) {
    // The x shows that the number is added to the text and does not replace it.
    std::string text = "x";
    appendShortest(text, c.value, c.zeroSign);
    EXPECT_EQ(text, "x" + std::string(c.expected)) << c.value;
  }
}

TEST(FormatE, MantissaBelowOneWithTwoOrThreeExponentDigits) {
  // The mantissa lies from 0.1 up to 1, so 12346 is 0.12346 times 10^5 and rounds to 0.1235E+05. A
  // three-digit exponent takes the place of the letter E, which keeps the width the same. The
  // exponent is settled after rounding: 9.9996e98 carries to 0.1000+100. As in F, the leading zero
  // goes when the minus needs its column.
  const FieldCase cases[] = {
      {12346, 10, 4, "0.1235E+05"},
      {-12346, 10, 4, "-.1235E+05"},
      {-12346, 11, 4, "-0.1235E+05"},
      {-12346, 9, 4, "*********"},
      {1, 9, 4, ".1000E+01"},
      {1, 8, 4, "********"},
      {1.23456e-5, 10, 4, "0.1235E-04"},
      {-1.45842e-4, 12, 6, "-.145842E-03"},
      {0.99996, 10, 4, "0.1000E+01"},
      {0, 10, 4, "0.0000E+00"},
      {-0.0, 10, 4, "0.0000E+00"},
      {1.234e99, 10, 4, "0.1234+100"},
      {9.9994e98, 10, 4, "0.9999E+99"},
      {9.9996e98, 10, 4, "0.1000+100"},  // rounding carries into three exponent digits
      {9.9996e99, 10, 4, "0.1000+101"},
      {1.234e-100, 10, 4, "0.1234E-99"},
      {1.234e-101, 10, 4, "0.1234-100"},
      {std::numeric_limits<double>::max(), 22, 15, " 0.179769313486232+309"},
      {std::numeric_limits<double>::denorm_min(), 10, 4, "0.4941-323"},
      {kNaN, 10, 4, "**********"},
      {kInf, 10, 4, "**********"},
  };
  expectFields(formatE, "E", cases);
}

TEST(FormatG, FixedFormFromOneTenthBelowTenToTheDAfterRounding) {
  // The decimals count significant digits here: 1.5 in G10.4 is 1.500, then four blanks in place
  // of the exponent. Those blanks are part of the width, so G8.4 leaves four columns for five
  // characters and overflows. Zero takes the exponent form. The rounded value picks the form:
  // 9999.6 becomes 10^4 and leaves the fixed range.
  const FieldCase cases[] = {
      {0.1, 10, 4, "0.1000    "},
      {0.09999, 10, 4, "0.9999E-01"},
      {0.099996, 10, 4, "0.1000    "},  // rounds up into the fixed range
      {-0.5, 10, 4, "-.5000    "},
      {1.5, 10, 4, " 1.500    "},
      {9.9996, 10, 4, " 10.00    "},
      {9999.4, 10, 4, " 9999.    "},
      {9999.6, 10, 4, "0.1000E+05"},  // rounds up to 10^4
      {10000, 10, 4, "0.1000E+05"},
      {-12346, 11, 4, "-0.1235E+05"},
      {0, 10, 4, "0.0000E+00"},
      {1e-200, 10, 4, "0.1000-199"},
      {1.5, 8, 4, "********"},
      {kNaN, 10, 4, "**********"},
      {123456.4, 15, 6, "    123456.    "},
      {1234567, 15, 6, "   0.123457E+07"},
      {36.000011f, 15, 8, "  36.000011    "},
      {99.999992f, 15, 8, "  99.999992    "},
      {3.14159265358979323846, 22, 15, "  3.14159265358979    "},
      {0.5, 22, 15, " 0.500000000000000    "},
      {7.257415615307999e306, 22, 15, " 0.725741561530800+307"},
      {-2.5, 21, 14, " -2.5000000000000    "},
  };
  expectFields(formatG, "G", cases);
}

TEST(FieldShape, BadDescriptorsThrowAndTheWidestFieldFits) {
  EXPECT_THROW(formatI(1, 0), std::invalid_argument);
  EXPECT_THROW(formatF(1, kMaxFieldWidth + 1, 2), std::invalid_argument);
  EXPECT_THROW(formatF(1, 7, -1), std::invalid_argument);
  EXPECT_THROW(formatF(1, 7, 2, kMaxScaleFactor + 1), std::invalid_argument);
  EXPECT_THROW(formatE(1, 10, 0), std::invalid_argument);
  EXPECT_THROW(formatG(1, 10, 0), std::invalid_argument);
  // A minus, a point and the decimals fill the widest field exactly, so there is no column left
  // for the leading zero.
  const std::string widest = formatF(-0.5, kMaxFieldWidth, kMaxFieldWidth - 2);
  EXPECT_EQ(widest.size(), static_cast<std::size_t>(kMaxFieldWidth));
  EXPECT_EQ(widest.substr(0, 3), "-.5");
}

}  // namespace
}  // namespace ondrava::text
