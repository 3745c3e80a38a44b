/*
 * Checks conversion between Unicode and code page 866 both ways, including broken input, and the
 * blank-padded fixed text that holds such bytes.
 */
#include "text/cp866.hpp"

#include <gtest/gtest.h>

#include "text/fixed_text.hpp"

namespace ondrava::text {
namespace {

TEST(Cp866, EveryByteSurvivesTheRoundTripThroughUnicode) {
  for (int byte = 0; byte < 256; ++byte) {
    // Holds only if the table has no code point twice; otherwise the second byte would come back
    // as the first.
    EXPECT_EQ(unicodeToCp866(kCp866ToUnicode[byte]), byte) << "byte " << byte;
  }
}

TEST(Cp866, ProgramTextsBecomeTheirCodePageBytes) {
  struct Case {
    std::string_view utf8;
    std::string_view bytes;
  };
  // The literal for T°C is split because a hex escape would take the C as another digit. A
  // character outside the page becomes a question mark.
  const Case cases[] = {
      {"Функции", "\x94\xE3\xAD\xAA\xE6\xA8\xA8"},
      {"Ёё", "\xF0\xF1"},
      {"═►◄", "\xCD\x10\x11"},
      {"╔╗╚╝║", "\xC9\xBB\xC8\xBC\xBA"},
      {"T°C",
       "T\xF8"
       "C"},
      {"м¤/с¤ м²", "\xAC\xFD/\xE1\xFD \xAC\xFD"},
      {"√¶↑↓", "\xFB\x14\x18\x19"},
      {"€", "?"},
  };
  for (const auto& c : cases) EXPECT_EQ(toCp866(c.utf8), c.bytes) << c.utf8;
}

TEST(Cp866, BrokenUtf8NeverReadsPastTheText) {
  EXPECT_EQ(toCp866("\xD0"), "?");
  EXPECT_EQ(toCp866("a\xE2\x95"), "a??");
  EXPECT_EQ(toCp866("\xFF"
                    "b"),
            "?b");
}

TEST(Cp866, ScreenGlyphsForReadingRowsBack) {
  // The length is given because the text starts with a zero byte, which reads back as a blank.
  EXPECT_EQ(screenToUtf8(std::string("\0\x10\xFD\xC9", 4)), " ►²╔");
  EXPECT_EQ(cp866ToUtf8("\x8F\xE0\xA8\xA2\xA5\xE2"), "Привет");
}

TEST(FixedText, IsBlankPaddedAndKnowsItsLength) {
  constexpr auto item = FixedText<25>::fromUtf8("Математика");
  static_assert(item.length() == 10);
  EXPECT_EQ(item.full().size(), 25u);
  EXPECT_EQ(item.trimmed(), toCp866("Математика"));
  EXPECT_EQ(FixedText<3>("abcdef").full(), "abc");
  EXPECT_EQ(FixedText<5>("  ").length(), 0u);
}

}  // namespace
}  // namespace ondrava::text
