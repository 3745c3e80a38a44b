/*
 * Checks conversion between character sets and the choice of locale that decides which set file
 * names are written in. The locale and LC_ALL belong to the whole process, so the tests that
 * change them put them back.
 */
#include "text/locale_encoding.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include "text/cp866.hpp"

namespace ondrava::text {
namespace {

TEST(CharsetConverter, ConvertsWhatTheTargetHoldsAndRefusesTheRest) {
  EXPECT_EQ(CharsetConverter("KOI8-R", "UTF-8").convert("Станция 1"), "\xF3\xD4\xC1\xCE\xC3\xC9\xD1 1");
  EXPECT_EQ(CharsetConverter("CP866", "UTF-8").convert("Файл"), toCp866("Файл"));
  EXPECT_EQ(CharsetConverter("ISO-8859-1", "UTF-8").convert("Файл"), std::nullopt);
  // An unknown set does not throw on construction; it shows as an empty optional from convert. An
  // empty text is a success and gives an empty string.
  EXPECT_EQ(CharsetConverter("NO-SUCH-SET", "UTF-8").convert("a"), std::nullopt);
  EXPECT_EQ(CharsetConverter("KOI8-R", "UTF-8").convert(""), "");
}

TEST(LocaleEncoding, TypedNamesReachTheSystemInTheLocalesSet) {
  // Copied at once, since a later setlocale call may overwrite the string it returned.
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

// Sets LC_ALL for one test and puts the environment and the locale back.
class RequestedLocale {
 public:
  explicit RequestedLocale(const char* name) : locale_(std::setlocale(LC_ALL, nullptr)) {
    // An LC_ALL that was not set is kept apart from an empty one, so that the destructor can
    // remove it again.
    if (const char* value = std::getenv("LC_ALL")) saved_ = value;
    setenv("LC_ALL", name, 1);
  }
  ~RequestedLocale() {
    if (saved_) {
      setenv("LC_ALL", saved_->c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
    std::setlocale(LC_ALL, locale_.c_str());
  }

 private:
  std::string locale_;
  std::optional<std::string> saved_;
};

TEST(EnvironmentLocale, AMissingUtf8LocaleFallsBackToCUtf8AndAnyOtherToC) {
  const struct {
    const char* requested;
    const char* codeset;
  } cases[] = {
      {"C.UTF-8", "UTF-8"},    {"xx_YY.UTF-8", "UTF-8"},  // not installed anywhere
      {"xx_YY.utf8", "UTF-8"}, {"xx_YY.KOI8-R", "ANSI_X3.4-1968"}, {"C", "ANSI_X3.4-1968"},
  };
  for (const auto& c : cases) {
    // Made anew on each pass: LC_ALL has to be set before useEnvironmentLocale runs, and the
    // destructor restores it before the next case.
    RequestedLocale requested(c.requested);
    useEnvironmentLocale();
    EXPECT_EQ(localeCodeset(), c.codeset) << c.requested;
  }
}

}  // namespace
}  // namespace ondrava::text
