/*
 * Sets the process locale from the environment and carries program texts into its character set
 * through iconv. useEnvironmentLocale has to run before toLocaleEncoding for the user's set to
 * count, since a program starts in the C locale.
 */
#include "text/locale_encoding.hpp"

#include <iconv.h>
#include <langinfo.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <vector>

#include "text/cp866.hpp"

namespace ondrava::text {
namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr): iconv's failure value

// The locale name the character type is taken from, as setlocale reads it.
std::string requestedCharacterType() {
  // In order of precedence; an empty variable counts as unset.
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

bool namesUtf8(std::string name) {
  // Brings spellings together: "ru_RU.UTF-8" and "ru_RU.utf8" both end as "ru_ru.utf8".
  std::erase(name, '-');
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name.find("utf8") != std::string::npos;
}

}  // namespace

CharsetConverter::CharsetConverter(const std::string& to, const std::string& from)
    : handle_(iconv_open(to.c_str(), from.c_str())) {}

CharsetConverter::~CharsetConverter() {
  if (handle_ != kNoConverter) iconv_close(static_cast<iconv_t>(handle_));
}

std::optional<std::string> CharsetConverter::convert(std::string_view text) const {
  if (handle_ == kNoConverter) return std::nullopt;
  const auto handle = static_cast<iconv_t>(handle_);
  // Returns the handle to its initial state, since an earlier conversion that failed may have left
  // it in another.
  iconv(handle, nullptr, nullptr, nullptr, nullptr);
  std::string in(text);
  // Four bytes a character is the most any set needs, plus a reset sequence.
  std::vector<char> out(in.size() * 4 + 16);
  char* inPointer = in.data();
  char* outPointer = out.data();
  std::size_t inLeft = in.size();
  std::size_t outLeft = out.size();
  // The second call, without input, writes the sequence that ends a stateful set in its initial
  // state; it must come before the output is measured.
  if (iconv(handle, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1) ||
      iconv(handle, nullptr, nullptr, &outPointer, &outLeft) == static_cast<std::size_t>(-1)) {
    return std::nullopt;
  }
  return std::string(out.data(), static_cast<std::size_t>(outPointer - out.data()));
}

void useEnvironmentLocale() {
  // LC_ALL fails as a whole when one category is not installed, so the character type is then
  // tried alone.
  if (std::setlocale(LC_ALL, "") != nullptr || std::setlocale(LC_CTYPE, "") != nullptr) return;
  if (namesUtf8(requestedCharacterType())) std::setlocale(LC_CTYPE, "C.UTF-8");
}

std::string localeCodeset() { return nl_langinfo(CODESET); }

std::string toLocaleEncoding(std::string_view cp866) {
  std::string utf8 = cp866ToUtf8(cp866);
  const std::string codeset = localeCodeset();
  if (codeset == "UTF-8") return utf8;
  if (auto converted = CharsetConverter(codeset, "UTF-8").convert(utf8)) return std::move(*converted);
  return utf8;
}

}  // namespace ondrava::text
