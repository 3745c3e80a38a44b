#include "mathematics/data_file.hpp"

#include <array>
#include <span>

#include "text/free_form.hpp"
#include "text/line_source.hpp"
#include "text/number_parse.hpp"

namespace ondrava::mathematics {

ReadStatus readDataFile(std::istream& in, Record record, DataColumns& columns) {
  text::LineSource lines(in);
  std::array<double, 2> values{};
  const std::span<double> read(values.data(), static_cast<std::size_t>(record));
  for (;;) {
    switch (text::readFreeForm(lines, read)) {
      case text::FreeFormRead::complete:
        break;
      case text::FreeFormRead::endOfFile:
      case text::FreeFormRead::cutOff:
        return ReadStatus::complete;
      case text::FreeFormRead::unreadable:
        return ReadStatus::unreadable;
    }
    const std::optional<float> x = text::singlePrecision(values[0]);
    const std::optional<float> y = text::singlePrecision(values[1]);
    if (!x || !y) return ReadStatus::unreadable;
    if (columns.count() == kMostValues) return ReadStatus::tooManyValues;
    columns.x.push_back(*x);
    if (record == Record::pair) columns.y.push_back(*y);
  }
}

}  // namespace ondrava::mathematics
