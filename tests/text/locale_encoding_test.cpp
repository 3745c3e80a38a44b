#include "text/locale_encoding.hpp"

#include <gtest/gtest.h>

#include <clocale>

#include "text/cp866.hpp"

namespace ondrava::text {
namespace {

TEST(CharsetConverter, ConvertsWhatTheTargetHoldsAndRefusesTheRest) {
  EXPECT_EQ(CharsetConverter("KOI8-R", "UTF-8").convert("Станция 1"), "\xF3\xD4\xC1\xCE\xC3\xC9\xD1 1");
  EXPECT_EQ(CharsetConverter("CP866", "UTF-8").convert("Файл"), toCp866("Файл"));
  EXPECT_EQ(CharsetConverter("ISO-8859-1", "UTF-8").convert("Файл"), std::nullopt);
  EXPECT_EQ(CharsetConverter("NO-SUCH-SET", "UTF-8").convert("a"), std::nullopt);
  EXPECT_EQ(CharsetConverter("KOI8-R", "UTF-8").convert(""), "");
}

TEST(LocaleEncoding, TypedNamesReachTheSystemInTheLocalesSet) {
  const std::string saved = std::setlocale(LC_CTYPE, nullptr);
  const std::string name = toCp866("станция.txt");
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  EXPECT_EQ(toLocaleEncoding(name), "станция.txt");
  // Plain ASCII has no Cyrillic: the name stays in UTF-8.
  ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
  EXPECT_EQ(toLocaleEncoding(name), "станция.txt");
  EXPECT_EQ(toLocaleEncoding("st61.txt"), "st61.txt");
  std::setlocale(LC_CTYPE, saved.c_str());
}

}  // namespace
}  // namespace ondrava::text
