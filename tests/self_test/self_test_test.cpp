#include "self_test/self_test.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "self_test/check_values.hpp"

namespace ondrava::self_test {
namespace {

// Published values the library does not give to their last published digit,
// reported and open; a row that comes to pass must leave this list.
struct OpenRow {
  std::string_view inputs;
  double published;
  int digits;
};

constexpr OpenRow kOpenRows[] = {
    // The inverse of a rounded 72.66 is 28.1085, not 28.106.
    {"conventional volume 72.66", 28.106, 3},
    // Eight and nine digits of the EOS-80 table, beyond single precision.
    {"S=0, T=5 degC, P=0 dbar", 999.96675, 5},
    {"S=0, T=5 degC, P=10000 dbar", 1044.12802, 5},
    {"S=0, T=25 degC, P=0 dbar", 997.04796, 5},
    {"S=0, T=25 degC, P=10000 dbar", 1037.90204, 5},
    {"S=35, T=5 degC, P=0 dbar", 1027.67547, 5},
    {"S=35, T=25 degC, P=0 dbar", 1023.34306, 5},
    {"S=35, T=25 degC, P=10000 dbar", 1062.53817, 5},
    {"S=0, T=5 degC, P=0 dbar", 1.000033251, 9},
    {"S=0, T=5 degC, P=10000 dbar", 0.957736964, 9},
    {"S=0, T=25 degC, P=0 dbar", 1.00296078, 8},
    {"S=0, T=25 degC, P=10000 dbar", 0.963482064, 9},
    {"S=35, T=5 degC, P=0 dbar", 0.973069835, 9},
    {"S=35, T=5 degC, P=10000 dbar", 0.935025857, 9},
    {"S=35, T=25 degC, P=0 dbar", 0.977189409, 9},
    {"S=35, T=25 degC, P=10000 dbar", 0.941142660, 9},
    // Routine SVAN and the reference column.
    {"S=40, T=40 degC, P=10000 dbar", 981.30210, 5},
    {"S=40, T=40 degC, P=10000 dbar", 59.82037, 5},
    {"S=35, T=0 degC, P=0 dbar", 9.7266204e-4, 8},
    {"S=35, T=0 degC, P=0 dbar", 28.106331, 6},
    // 3849.4993 and 9712.6523 in single precision.
    {"S=40, T=40 degC, P=10000 dbar", 3849.500, 3},
    {"P=10000 dbar, lat=30.00", 9712.653, 3},
    // Six decimals of the PSS-78 table, beyond single precision.
    {"R=1.2, T=20 degC, P=2000 dbar", 37.245628, 6},
    {"R=0.65, T=5 degC, P=1500 dbar", 27.995347, 6},
};

bool isOpen(const CheckValue& check) {
  for (const OpenRow& row : kOpenRows) {
    if (row.inputs == check.inputs && row.published == check.published.value && row.digits == check.published.digits)
      return true;
  }
  return false;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The library at every published check value.
TEST(SelfTest, BuiltInTablePassesButForTheOpenRows) {
  for (const CheckValue& check : builtInCheckValues()) {
    const CheckOutcome outcome = evaluate(check);
    EXPECT_EQ(outcome.passed, !isOpen(check)) << checkLine(check, outcome);
  }
}

TEST(SelfTest, OneWrongValueFailsAndMarksExactlyItsLine) {
  std::vector<CheckValue> checks;
  for (const CheckValue& check : builtInCheckValues()) {
    if (!isOpen(check)) checks.push_back(check);
  }
  std::ostringstream good;
  EXPECT_TRUE(runSelfTest(checks, good));
  EXPECT_EQ(linesOf(good.str()).back(), "all " + std::to_string(checks.size()) + " check values ok");

  // One unit of the last published digit off, 3.255977e-4 for 3.255976e-4.
  std::size_t wrong = 0;
  while (!checks.at(wrong).quantity.starts_with("lapse rate (Bryden)")) ++wrong;
  checks[wrong].published.value += 1e-10;
  std::ostringstream out;
  EXPECT_FALSE(runSelfTest(checks, out));
  const std::vector<std::string> lines = linesOf(out.str());
  ASSERT_EQ(lines.size(), checks.size() + 2);  // a header and a summary
  for (std::size_t i = 0; i < checks.size(); ++i) {
    EXPECT_EQ(lines[i + 1].ends_with("  FAILED"), i == wrong) << lines[i + 1];
  }
  EXPECT_EQ(lines.back(), "1 of " + std::to_string(checks.size()) + " check values FAILED");
}

TEST(SelfTest, AllowedDifferenceIsHalfAUnitOfTheLastDigitOrTheStatedTolerance) {
  struct Case {
    PublishedValue published;
    double allowed;
  };
  const Case cases[] = {
      {fixed(9712.653, 3), 5e-4},
      {fixed(60927, 0), 0.5},
      {significant(3.255976e-4, 7), 5e-11},
      {significant(-4.1657e-9, 5), 5e-14},
      {significant(1.9205e6, 5), 50},
      {whole(3), 0},
      {significant(0, 4).within(1e-10), 1e-10},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(allowedDifference(c.published), c.allowed, c.allowed * 1e-9) << c.published.value;
  }
}

TEST(SelfTest, LineLayout) {
  const CheckValue checks[] = {
      {"depth, m", "P=10000 dbar, lat=30.00", fixed(9712.653, 3), []() -> double { return 9712.6531; }},
      {"depth, m", "P=10000 dbar, lat=30.00", fixed(9712.653, 3), []() -> double { return std::nan(""); }},
  };
  std::ostringstream out;
  EXPECT_FALSE(runSelfTest(checks, out));
  EXPECT_EQ(
      out.str(),
      "quantity                           inputs                                        published        computed  "
      "verdict\n"
      "depth, m                           P=10000 dbar, lat=30.00                        9712.653        9712.653  "
      "ok\n"
      "depth, m                           P=10000 dbar, lat=30.00                        9712.653 ***************  "
      "FAILED\n"
      "1 of 2 check values FAILED\n");
}

// Every quantity and inputs text fits its column, so the numbers line up.
TEST(SelfTest, BuiltInLinesLineUp) {
  std::ostringstream out;
  runSelfTest(builtInCheckValues(), out);
  const std::vector<std::string> lines = linesOf(out.str());
  const std::size_t numbersEnd = lines.front().size() - std::string_view("  verdict").size();
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    EXPECT_EQ(lines[i].find("  ", numbersEnd), numbersEnd) << lines[i];
    EXPECT_NE(lines[i][numbersEnd - 1], ' ') << lines[i];
  }
}

}  // namespace
}  // namespace ondrava::self_test
