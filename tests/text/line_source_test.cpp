#include "text/line_source.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace ondrava::text {
namespace {

struct Lines {
  std::vector<std::string> lines;
  bool failed = false;
  bool tooLong = false;
  long lineNumber = 0;
  bool lastEnded = true;
};

Lines linesOf(const std::string& text) {
  std::istringstream input(text);
  LineSource source(input);
  Lines read;
  while (const auto line = source.next()) {
    read.lines.emplace_back(*line);
    read.lastEnded = source.lineEnded();
  }
  read.failed = source.failed();
  read.tooLong = source.lineTooLong();
  read.lineNumber = source.lineNumber();
  return read;
}

// Lines as files end them, at the edges of the longest line and of the
// blocks the stream is read in.
TEST(LineSource, LinesAndTheirEnds) {
  const std::string longest(LineSource::kLongestLine, 'x');
  const std::string block(70000, '1');  // lines across more than one block
  struct Case {
    std::string text;
    std::vector<std::string> lines;
    bool tooLong = false;
    long lineNumber = 0;
    bool lastEnded = true;
  };
  const Case cases[] = {
      {"", {}, false, 0},
      {"a\nb\n", {"a", "b"}, false, 2},
      {"a\r\nb", {"a", "b"}, false, 2, false},
      {"\n\n", {"", ""}, false, 2},
      {longest + "\n" + longest, {longest, longest}, false, 2, false},
      {longest + "\r\n", {}, true, 1},  // its CR makes it one too long
      {longest + "x\nnext\n", {}, true, 1},
      {"ok\n" + longest + "xx", {"ok"}, true, 2},
      {std::string("a\0b\n", 4), {std::string("a\0b", 3)}, false, 1},
  };
  for (const Case& c : cases) {
    const Lines read = linesOf(c.text);
    EXPECT_EQ(read.lines, c.lines) << c.text.substr(0, 20);
    EXPECT_EQ(read.tooLong, c.tooLong) << c.text.substr(0, 20);
    EXPECT_EQ(read.failed, c.tooLong) << c.text.substr(0, 20);
    EXPECT_EQ(read.lineNumber, c.lineNumber) << c.text.substr(0, 20);
    if (!c.lines.empty() && !c.tooLong) {
      EXPECT_EQ(read.lastEnded, c.lastEnded) << c.text.substr(0, 20);
    }
  }
  // Many lines across block ends come back whole.
  std::string many;
  std::vector<std::string> expected;
  for (int i = 0; i < 20000; ++i) {
    expected.push_back(std::to_string(i * 7919) + " " + block.substr(0, static_cast<std::size_t>(i % 50)));
    many += expected.back() + (i % 3 == 0 ? "\r\n" : "\n");
  }
  EXPECT_EQ(linesOf(many).lines, expected);
}

TEST(LineSource, BlanksAheadAndALineAgain) {
  std::istringstream input("a\n\n  \nb\n\n");
  LineSource source(input);
  EXPECT_EQ(source.next(), "a");
  EXPECT_FALSE(source.onlyBlanksRemain());  // b lies ahead, the blank lines kept (as empty lines)
  EXPECT_EQ(source.next(), "");
  EXPECT_EQ(source.next(), "");
  EXPECT_EQ(source.next(), "b");
  EXPECT_EQ(source.lineNumber(), 4);
  source.again();
  EXPECT_EQ(source.next(), "b");
  EXPECT_EQ(source.lineNumber(), 4);
  EXPECT_TRUE(source.onlyBlanksRemain());
  EXPECT_EQ(source.next(), "");
  EXPECT_EQ(source.next(), std::nullopt);
  EXPECT_FALSE(source.failed());
}

// A stream that fails is a failure at its line, not the end of the file.
TEST(LineSource, AStreamThatFails) {
  std::istringstream input("a\nb\n");
  input.setstate(std::ios_base::badbit);
  LineSource source(input);
  EXPECT_EQ(source.next(), std::nullopt);
  EXPECT_TRUE(source.failed());
  EXPECT_FALSE(source.lineTooLong());
  EXPECT_EQ(source.lineNumber(), 1);
}

}  // namespace
}  // namespace ondrava::text
