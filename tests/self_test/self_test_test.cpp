/*
 * Runs the self-test on its built-in table and on small tables made here, and checks both the
 * verdicts and the printed text. The output is a header, one line for each check value and a
 * summary, so check i stands in line i + 1. Tests that damage a value work on a copy of the table.
 */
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

// The newline that ends the text adds no empty line, so back() is the summary.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The library at every published check value.
TEST(SelfTest, BuiltInTablePasses) {
  for (const CheckValue& check : builtInCheckValues()) {
    const CheckOutcome outcome = evaluate(check);
    EXPECT_TRUE(outcome.passed) << checkLine(check, outcome);
  }
}

TEST(SelfTest, OneWrongValueFailsAndMarksExactlyItsLine) {
  std::vector<CheckValue> checks(builtInCheckValues().begin(), builtInCheckValues().end());
  std::ostringstream good;
  EXPECT_TRUE(runSelfTest(checks, good));
  EXPECT_EQ(linesOf(good.str()).back(), "all " + std::to_string(checks.size()) + " check values ok");

  // One unit of the last published digit off, 3.255977e-4 for 3.255976e-4.
  std::size_t wrong = 0;
  while (!checks.at(wrong).quantity.starts_with("lapse rate (Bryden)")) ++wrong;
  // The shift must exceed what the row is allowed, three float steps of 2^-35 or about 8.7e-11, or
  // the row would still pass.
  checks[wrong].published.value += 1e-10;
  std::ostringstream out;
  EXPECT_FALSE(runSelfTest(checks, out));
  const std::vector<std::string> lines = linesOf(out.str());
  ASSERT_EQ(lines.size(), checks.size() + 2);  // a header and a summary
  for (std::size_t i = 0; i < checks.size(); ++i) {
    // Comparing two truth values catches a missing mark on the wrong row as well as a stray mark
    // on a good one.
    EXPECT_EQ(lines[i + 1].ends_with("  FAILED"), i == wrong) << lines[i + 1];
  }
  EXPECT_EQ(lines.back(), "1 of " + std::to_string(checks.size()) + " check values FAILED");
}

// Half a unit of the last digit, or three steps of a float where the
// published digits go beyond one, or the stated tolerance.
TEST(SelfTest, AllowedDifference) {
  struct Case {
    PublishedValue published;
    double allowed;
  };
  // The larger of the two bounds wins. For 9712.653 half a digit is 5e-4, but floats there lie
  // 2^-10 apart and three steps make 2.9e-3. For 1449.139 three steps are only 3.7e-4, so 5e-4
  // stands.
  const Case cases[] = {
      {fixed(9712.653, 3), 3 * 9.765625e-4},
      {fixed(999.96675, 5), 3 * 6.103515625e-5},
      {fixed(1449.139, 3), 5e-4},
      {fixed(60927, 0), 0.5},
      {significant(3.255976e-4, 7), 3 * 0x1p-35},
      {significant(-4.1657e-9, 5), 5e-14},
      {significant(1.9205e6, 5), 50},
      {whole(3), 0},
      {significant(0, 4).within(1e-10), 1e-10},
  };
  for (const Case& c : cases) {
    // The margin is relative, so an allowed difference of 0 must come out as exactly 0.
    EXPECT_NEAR(allowedDifference(c.published), c.allowed, c.allowed * 1e-9) << c.published.value;
  }
}

TEST(SelfTest, LineLayout) {
  // The first value is off by 1e-4 and rounds to the published digits. The second has no value, so
  // its column is filled with asterisks and the row fails.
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
  // Without its last heading, the header line ends where the computed numbers must end.
  const std::size_t numbersEnd = lines.front().size() - std::string_view("  verdict").size();
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    // find gives back numbersEnd only if the two blanks start right there. A text too long for its
    // column pushes the number past that place, and the next check catches a number that stops
    // short of it.
    EXPECT_EQ(lines[i].find("  ", numbersEnd), numbersEnd) << lines[i];
    EXPECT_NE(lines[i][numbersEnd - 1], ' ') << lines[i];
  }
}

}  // namespace
}  // namespace ondrava::self_test
