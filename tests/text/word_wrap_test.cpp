/*
 * Checks how text is split into lines of a given width, with blanks dropped at the breaks.
 */
#include "text/word_wrap.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ondrava::text {
namespace {

TEST(WrapWords, BreaksAtBlanksAndCutsOnlyWordsLongerThanALine) {
  using Lines = std::vector<std::string_view>;
  // At width 3 "three" is cut into "thr" and "ee". Width 0 gives no lines at all, since pieces of
  // no length would never use up the text.
  const struct {
    std::string text;
    std::size_t width;
    Lines lines;
  } cases[] = {
      {"Окно меньше 80 x 25", 80, {"Окно меньше 80 x 25"}},
      {"one two three", 7, {"one two", "three"}},
      {"one two three", 3, {"one", "two", "thr", "ee"}},
      {"  one   two  ", 5, {"one", "two"}},
      {"abcdef", 6, {"abcdef"}},
      {"", 5, {}},
      {"abc", 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(wrapWords(c.text, c.width), c.lines) << c.text << " / " << c.width;
}

}  // namespace
}  // namespace ondrava::text
