#include "mathematics/data_file.hpp"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "text/number_parse.hpp"

namespace ondrava::mathematics {
namespace {

constexpr int kLineEnd = '\n';

bool separates(int c) { return c == ' ' || c == '\t' || c == '\r' || c == ',' || c == kLineEnd; }

// Characters of the stream as numbers and line ends.
class NumberScanner {
 public:
  explicit NumberScanner(std::istream& in) : in_(in) {}

  // The next number's text, across line ends; nothing at the end of the
  // stream. The separator after it is left unread.
  std::optional<std::string> nextField() {
    int c = in_.peek();
    while (c != EOF && separates(c)) {
      in_.get();
      c = in_.peek();
    }
    if (c == EOF) return std::nullopt;
    std::string field;
    while (c != EOF && !separates(c)) {
      field += static_cast<char>(in_.get());
      c = in_.peek();
    }
    return field;
  }

  // Past the end of the current line.
  void skipLine() {
    for (int c = in_.get(); c != EOF && c != kLineEnd; c = in_.get()) {
    }
  }

 private:
  std::istream& in_;
};

std::optional<float> toSingle(const std::string& field) {
  const std::optional<double> number = text::parseNumber(field);
  if (!number) return std::nullopt;
  const auto value = static_cast<float>(*number);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

ReadStatus readDataFile(std::istream& in, Record record, DataColumns& columns) {
  const int perRecord = static_cast<int>(record);
  NumberScanner scanner(in);
  std::array<float, 2> values{};
  for (;;) {
    for (int i = 0; i < perRecord; ++i) {
      const std::optional<std::string> field = scanner.nextField();
      if (in.bad()) return ReadStatus::readError;
      if (!field) return ReadStatus::complete;
      const std::optional<float> value = toSingle(*field);
      if (!value) return ReadStatus::unreadableNumber;
      values[i] = *value;
    }
    if (columns.count() == kMostValues) return ReadStatus::tooManyValues;
    columns.x.push_back(values[0]);
    if (record == Record::pair) columns.y.push_back(values[1]);
    scanner.skipLine();
  }
}

}  // namespace ondrava::mathematics
