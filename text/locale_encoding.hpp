#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ondrava::text {

// Converts texts from one character set to another through iconv; sets by
// the names iconv knows ("UTF-8", "KOI8-R", "CP866").
class CharsetConverter {
 public:
  CharsetConverter(const std::string& to, const std::string& from);
  ~CharsetConverter();
  CharsetConverter(const CharsetConverter&) = delete;
  CharsetConverter& operator=(const CharsetConverter&) = delete;

  // The text in the target set; nothing when the target set lacks one of
  // its characters or either set is unknown.
  std::optional<std::string> convert(std::string_view text) const;

 private:
  void* handle_;
};

// Sets the locale the environment asks for. Where that locale is not
// installed but names UTF-8 (ru_RU.UTF-8 on a fresh machine), the character
// type is C.UTF-8: the user's terminal speaks UTF-8 all the same.
void useEnvironmentLocale();

// The character set of the locale's character type, as nl_langinfo names it.
std::string localeCodeset();

// A code page 866 text (a typed file name, a line for an output file) in the
// locale's character set, as the operating system and the user's other
// programs take it. Where the locale's set lacks a character, the text is
// given in UTF-8, which is what file names on this system are in practice.
std::string toLocaleEncoding(std::string_view cp866);

}  // namespace ondrava::text
