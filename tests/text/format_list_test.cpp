/*
 * Checks format lists in two stages: parsing text into descriptors, and writing values through
 * them with formatLine. The station tables are compared as whole lines, so a wrong width or a
 * scale factor left in force shifts or changes the text after it. Malformed lists fail in the
 * parser, while values that don't suit a good list fail only when a line is written.
 */
#include "text/format_list.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ondrava::text {
namespace {

// Being constexpr, these lists are parsed at compile time, so a malformed one would stop the build
// instead of failing a test.
constexpr auto kHeader = FormatList::parse("(I3, F7.2, F8.2, I3)");
constexpr auto kTableOne = FormatList::parse("(2F7.1, 6F7.3, 8P, F7.2, 0P, F7.1, F7.1)");
constexpr auto kTableTwo = FormatList::parse("(2F6.0, 2F7.3, 8P, 3F8.1, F5.1, 0P, F8.2, F7.2, F7.1, F6.2, -5P, F6.1)");
constexpr auto kConvection = FormatList::parse("(F6.0, 3F6.2, -8P, F8.2, 0P, 2F6.2, -8P, 2F8.2)");
static_assert(kTableTwo.valueCount() == 13);

TEST(FormatList, ParsesDescriptorsWithRepeatsAndScaleFactors) {
  const std::vector<EditDescriptor> expected = {
      {.edit = Edit::fixed, .repeat = 2, .width = 6, .decimals = 0},
      {.edit = Edit::scale, .scale = 8},
      {.edit = Edit::fixed, .repeat = 3, .width = 8, .decimals = 1},
      {.edit = Edit::scale, .scale = -5},
      {.edit = Edit::scale, .scale = 0},
      {.edit = Edit::general, .width = 15, .decimals = 6},
      {.edit = Edit::blanks, .width = 3},
      {.edit = Edit::text, .repeat = 2},
      {.edit = Edit::exponent, .width = 12, .decimals = 6},
      {.edit = Edit::integer, .width = 5},
  };
  const auto written = FormatList::parse("(2F6.0, 8P, 3F8.1, -5P, 0P G15.6, 3X, 2A, E12.6, I5)");
  // Same list with lower case, a blank inside a descriptor and no comma after P; it has to give
  // equal descriptors.
  const auto compact = FormatList::parse("(2f6.0,8P3F8.1,-5p0PG 15.6,3x,2a,e12.6,i5)");
  EXPECT_EQ(std::vector(written.descriptors().begin(), written.descriptors().end()), expected);
  EXPECT_EQ(std::vector(compact.descriptors().begin(), compact.descriptors().end()), expected);
  // 2 + 3 + 1 + 2 + 1 + 1: repeats count in full, scale factors and blanks take no value.
  EXPECT_EQ(written.valueCount(), 10u);
  EXPECT_EQ(FormatList::parse("()").valueCount(), 0u);
  EXPECT_EQ(FormatList::parse("(3P)").valueCount(), 0u);
}

TEST(FormatList, StationTableLines) {
  EXPECT_EQ(formatLine(kHeader, {12, 60.25f, 30.5f, 3}), " 12  60.25   30.50  3");
  EXPECT_EQ(formatLine(kHeader, {1000, 60.25f, -180.5f, 0}), "***  60.25 -180.50  0");

  // 8P turns 1.2345e-6 into 123.45. A scale factor stays in force until the next one, so without
  // 0P the 1475.2 after it would be scaled too.
  const std::string tableOne = formatLine(
      kTableOne, {1009.6f, 1000.0f, 3.5f, 34.9f, 3.4f, 27.706f, 32.44f, 32.2f, 1.2345e-6f, 1475.2f, 3985.5f});
  EXPECT_EQ(tableOne, " 1009.6 1000.0  3.500 34.900  3.400 27.706 32.440 32.200 123.45 1475.2 3985.5");

  const std::string tableTwo = formatLine(
      kTableTwo, {1000, 991.4f, 3.5f, 34.9f, 1.2e-6f, -1e-7f, 2.5e-7f, -3e-9f, 12.3f, 1.5f, -99, 0.12f, 123456.0f});
  EXPECT_EQ(tableTwo, " 1000.  991.  3.500 34.900   120.0   -10.0    25.0 -0.3   12.30   1.50  -99.0  0.12   1.2");
  // The sum of the field widths, which also shows that no field grew or shrank.
  EXPECT_EQ(tableTwo.size(), 89u);

  const std::string convection =
      formatLine(kConvection, {50, 2.5f, 34.5f, 1.25f, 2.1e8f, 0.1f, 0.05f, 4.5e7f, 2.55e8f});
  EXPECT_EQ(convection, "   50.  2.50 34.50  1.25    2.10  0.10  0.05    0.45    2.55");
  EXPECT_EQ(convection.size(), 60u);
}

TEST(FormatList, TextsBlanksAndGridFields) {
  constexpr auto regression = FormatList::parse("(A, F12.5, A, F12.5)");
  // A without a width takes as many columns as its text has, so the numbers after it move with the
  // text.
  EXPECT_EQ(formatLine(regression, {"A=", 1.0, "; Err=", 0.25}), "A=     1.00000; Err=     0.25000");
  const std::string label = "M";
  // G writes 0.5 in fixed form and leaves four blanks where an exponent would stand.
  EXPECT_EQ(formatLine(FormatList::parse("(A, I2, A, 2X, G10.4)"), {label, 7, std::string_view("="), 0.5}),
            "M 7=  0.5000    ");
  EXPECT_EQ(formatLine(FormatList::parse("(f5.2)"), {12.345678}), "12.35");
  EXPECT_EQ(formatLine(FormatList::parse("(i5)"), {-1234.9}), "-1234");
  EXPECT_EQ(formatLine(FormatList::parse("(F4.1, A)"), {1e10, "\x8F"}), "****\x8F");
}

TEST(FormatList, MalformedListsAreRefused) {
  std::string tooMany = "(A";
  // With the A already there, this makes one descriptor more than the capacity.
  for (std::size_t i = 1; i <= FormatList::kCapacity; ++i) tooMany += ",A";
  tooMany += ")";
  // A scale factor other than zero is refused together with E or G fields, though 0P before G is
  // accepted above. The text with a zero byte needs its length, or it would end there and lose the
  // bracket.
  const std::string cases[] = {
      "",        "F7.2",     "(F7.2",        "F7.2)",
      "(F7)",    "(F7.)",    "(F.2)",        "(0F7.2)",
      "(F0.2)",  "(F256.2)", "(E10.0)",      "(G15.0)",
      "(I3,)",   "(,I3)",    "(I3 F7.2)",    "(I3,,F7.2)",
      "(P)",     "(X)",      "(0X)",         "(-3X)",
      "(-F7.2)", "(5)",      "(Q5)",         "(A5)",
      "(I5.2)",  "(23P)",    "(1P, E10.4)",  "(2P, F7.2, G15.6)",
      "(F7.2))", "(F7.2) x", "(999999F7.2)", std::string("(F7.2\0)", 7),
      tooMany,
  };
  for (const auto& text : cases) {
    EXPECT_THROW(FormatList::parse(text), std::invalid_argument) << text;
  }
}

// Too few values, too many, a text for a number and a number for a text all throw.
TEST(FormatList, ValuesMustMatchTheList) {
  EXPECT_THROW(formatLine(kHeader, {1, 2.0, 3.0}), std::invalid_argument);
  EXPECT_THROW(formatLine(kHeader, {1, 2.0, 3.0, 4, 5}), std::invalid_argument);
  EXPECT_THROW(formatLine(kHeader, {1, "60", 3.0, 4}), std::invalid_argument);
  EXPECT_THROW(formatLine(FormatList::parse("(A)"), {1.0}), std::invalid_argument);
}

}  // namespace
}  // namespace ondrava::text
