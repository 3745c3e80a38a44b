#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "text/number_format.hpp"

namespace ondrava::text {

enum class Edit : std::uint8_t {
  integer,   // Iw
  fixed,     // Fw.d
  exponent,  // Ew.d
  general,   // Gw.d
  text,      // A: a text at its own length
  blanks,    // nX: width = n
  scale,     // kP: scale = k for the F fields that follow
};

// One descriptor as written, with its repeat count ("2F6.0" is repeat 2).
struct EditDescriptor {
  Edit edit = Edit::text;
  int repeat = 1;
  int width = 0;
  int decimals = 0;
  int scale = 0;

  constexpr bool operator==(const EditDescriptor&) const = default;
};

// Throws std::invalid_argument naming the list and what is wrong with it.
[[noreturn]] void throwFormatListError(std::string_view list, std::string_view reason);

// A parsed format list such as "(I3, F7.2, F8.2, I3)". Parse it once, as a
// constant where possible, and format many lines with it:
//   constexpr auto kHeader = FormatList::parse("(I3, F7.2, F8.2, I3)");
//   formatLine(kHeader, {number, latitude, longitude, levelCount});
class FormatList {
 public:
  static constexpr std::size_t kCapacity = 32;

  // Blanks are ignored and letters may be lower case, as in Fortran; so may
  // the comma after kP be left out ("8P3F8.1"). kP scales the F fields up to
  // the next P (in every line anew); an E or G field under a nonzero scale
  // is refused, since that Fortran rule shifts the mantissa instead. A
  // malformed list throws std::invalid_argument, and in a constant
  // expression fails to compile: format lists are fixed texts of the
  // program, so a bad one is a programmer's error.
  static constexpr FormatList parse(std::string_view text);

  constexpr std::span<const EditDescriptor> descriptors() const { return {items_.data(), count_}; }

  // Values one line takes: one per repeat of I, F, E, G and A.
  constexpr std::size_t valueCount() const { return values_; }

  // Walks a line of the list: field(descriptor, scale) for each field that
  // takes a value, once per repeat, with the scale factor in force there,
  // and blanks(n) for each nX.
  template <typename Field, typename Blanks>
  constexpr void forEachField(Field field, Blanks blanks) const {
    int scale = 0;
    for (const EditDescriptor& descriptor : descriptors()) {
      if (descriptor.edit == Edit::scale) {
        scale = descriptor.scale;
      } else if (descriptor.edit == Edit::blanks) {
        blanks(descriptor.width);
      } else {
        for (int i = 0; i < descriptor.repeat; ++i) field(descriptor, scale);
      }
    }
  }

 private:
  class Parser;

  std::array<EditDescriptor, kCapacity> items_{};
  std::size_t count_ = 0;
  std::size_t values_ = 0;
};

class FormatList::Parser {
 public:
  constexpr explicit Parser(std::string_view text) : text_(text) {}

  constexpr FormatList run() {
    expect('(');
    if (!take(')')) {
      do {
        item();
      } while (anotherItem());
    }
    if (peek() != '\0' || pos_ != text_.size()) fail("text after the closing parenthesis");
    return list_;
  }

 private:
  static constexpr int kMaxNumber = 100000;

  [[noreturn]] void fail(std::string_view reason) const { throwFormatListError(text_, reason); }

  static constexpr char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
  static constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

  constexpr char peek() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    return pos_ < text_.size() ? upper(text_[pos_]) : '\0';
  }
  constexpr bool take(char c) {
    if (peek() != c) return false;
    ++pos_;
    return true;
  }
  constexpr void expect(char c) {
    if (!take(c)) fail(c == '(' ? "expected '('" : c == '.' ? "expected '.'" : "expected ')'");
  }

  // An unsigned number, or -1 when no digit follows.
  constexpr int number() {
    if (!isDigit(peek())) return -1;
    int value = 0;
    while (isDigit(peek())) {
      value = value * 10 + (text_[pos_++] - '0');
      if (value > kMaxNumber) fail("number too large");
    }
    return value;
  }

  constexpr bool anotherItem() {
    if (take(')')) return false;
    if (take(',')) return true;
    if (afterScale_ && peek() != '\0') return true;
    fail("expected ',' or ')'");
  }

  constexpr void add(const EditDescriptor& descriptor, bool takesValues) {
    if (list_.count_ == kCapacity) fail("too many descriptors");
    list_.items_[list_.count_++] = descriptor;
    if (takesValues) list_.values_ += static_cast<std::size_t>(descriptor.repeat);
  }

  constexpr void require(const char* problem) const {
    if (problem != nullptr) fail(problem);
  }

  constexpr void item() {
    const char sign = peek();
    const bool isSigned = sign == '+' || sign == '-';
    if (isSigned) ++pos_;
    const int count = number();
    const char letter = peek();
    if (letter != '\0') ++pos_;
    afterScale_ = letter == 'P';
    if (letter == 'P') {
      if (count < 0) fail("kP needs its k");
      const int scale = sign == '-' ? -count : count;
      require(scaleFactorProblem(scale));
      scale_ = scale;
      add({.edit = Edit::scale, .scale = scale}, false);
      return;
    }
    if (isSigned) fail("only kP takes a sign");
    if (letter == 'X') {
      if (count < 1) fail("nX needs a positive n");
      add({.edit = Edit::blanks, .width = count}, false);
      return;
    }
    if (count == 0) fail("a repeat count must be positive");
    const int repeat = count < 0 ? 1 : count;
    if (letter == 'A') {
      add({.edit = Edit::text, .repeat = repeat}, true);
      return;
    }
    if (letter == 'I') {
      const int width = number();
      require(fieldShapeProblem(width, 0, 0));
      add({.edit = Edit::integer, .repeat = repeat, .width = width}, true);
      return;
    }
    if (letter != 'F' && letter != 'E' && letter != 'G') fail("unknown edit descriptor");
    const int width = number();
    expect('.');
    const int decimals = number();
    const Edit edit = letter == 'F' ? Edit::fixed : letter == 'E' ? Edit::exponent : Edit::general;
    require(fieldShapeProblem(width, decimals, edit == Edit::fixed ? 0 : 1));
    if (edit != Edit::fixed && scale_ != 0) fail("kP applies to F fields only");
    add({.edit = edit, .repeat = repeat, .width = width, .decimals = decimals}, true);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int scale_ = 0;
  bool afterScale_ = false;
  FormatList list_;
};

constexpr FormatList FormatList::parse(std::string_view text) { return Parser(text).run(); }

// A value for one field of a line: a number for I, F, E and G, or a text of
// code page 866 bytes for A. Texts are viewed, not copied.
class FieldValue {
 public:
  template <typename T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool> &&
           !std::is_same_v<T, char>) constexpr FieldValue(T number)
      : number_(static_cast<double>(number)) {}
  constexpr FieldValue(std::string_view text) : text_(text), isText_(true) {}
  constexpr FieldValue(const char* text) : FieldValue(std::string_view(text)) {}
  FieldValue(const std::string& text) : FieldValue(std::string_view(text)) {}

  constexpr bool isText() const { return isText_; }
  constexpr double number() const { return number_; }
  constexpr std::string_view text() const { return text_; }

 private:
  double number_ = 0.0;
  std::string_view text_;
  bool isText_ = false;
};

// One I, F, E or G field of a list for a number, under the scale factor in
// force there (which only F fields take, as they take zeroSign).
std::string formatNumberField(const EditDescriptor& descriptor, double value, int scale,
                              ZeroSign zeroSign = ZeroSign::kept);

// One line: the fields of the list in order, filled with the values in
// order. The values must match the list in count and kind (a number for
// each I, F, E and G, a text for each A); otherwise std::invalid_argument.
std::string formatLine(const FormatList& list, std::span<const FieldValue> values, ZeroSign zeroSign = ZeroSign::kept);

inline std::string formatLine(const FormatList& list, std::initializer_list<FieldValue> values) {
  return formatLine(list, std::span(values.begin(), values.size()));
}

}  // namespace ondrava::text
