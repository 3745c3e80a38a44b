#include "mathematics/data_file.hpp"

#include <array>
#include <cmath>
#include <span>

#include "text/free_form.hpp"
#include "text/line_source.hpp"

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
    const auto x = static_cast<float>(values[0]);
    const auto y = static_cast<float>(values[1]);
    // The values are stored in single precision; one beyond it is no value.
    if (!std::isfinite(x) || !std::isfinite(y)) return ReadStatus::unreadable;
    if (columns.count() == kMostValues) return ReadStatus::tooManyValues;
    columns.x.push_back(x);
    if (record == Record::pair) columns.y.push_back(y);
  }
}

}  // namespace ondrava::mathematics
