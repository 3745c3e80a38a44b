#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "text/format_list.hpp"
#include "text/number_format.hpp"

namespace ondrava::text {

// A format list of number fields prepared once for writing many lines, such
// as the levels of a table:
//   const CompiledLineFormat levelLine(kTableOne);
//   levelLine.append(buffer, values);  // values: std::array<double, 11>
// Every line holds the same bytes formatLine gives for the list, values and
// sign of zero.
// I and F fields are written straight into the caller's buffer from the
// value's digits as an integer, a product landing on a half settled by its
// exact rest; NaN, the infinities, huge magnitudes and every E and G field
// take the exact functions of number_format.
class CompiledLineFormat {
 public:
  // Throws std::invalid_argument for a list with A fields: they take
  // texts, which formatLine writes.
  explicit CompiledLineFormat(const FormatList& list, ZeroSign zeroSign = ZeroSign::kept);

  // Appends the line of these values, one per I, F, E and G field, to
  // `line`. Throws std::invalid_argument when the count does not match.
  void append(std::string& line, std::span<const double> values) const;

 private:
  struct Field {
    EditDescriptor descriptor;
    int scale = 0;
    std::size_t end = 0;  // where the field ends in the line
    // The value's digits as an integer fit the field below these bounds,
    // without and with a minus sign.
    std::array<std::uint64_t, 2> digitsBelow{};
  };

  std::vector<Field> fields_;
  std::size_t width_ = 0;
  ZeroSign zeroSign_;
};

}  // namespace ondrava::text
