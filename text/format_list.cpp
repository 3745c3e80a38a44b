/*
 * Builds an output line by walking a parsed format list, with a running index that pairs each
 * field with the next value. Texts are appended at their own length; numbers go through
 * formatNumberField to the formatter for their edit kind. A wrong count or kind throws
 * std::invalid_argument, while a number too wide for its field is left to the formatters.
 */
#include "text/format_list.hpp"

#include <stdexcept>

namespace ondrava::text {
namespace {

[[noreturn]] void mismatch(const char* what) { throw std::invalid_argument(std::string("format line: ") + what); }

}  // namespace

void throwFormatListError(std::string_view list, std::string_view reason) {
  throw std::invalid_argument("format list \"" + std::string(list) + "\": " + std::string(reason));
}

std::string formatNumberField(const EditDescriptor& descriptor, double value, int scale, ZeroSign zeroSign) {
  switch (descriptor.edit) {
    case Edit::integer:
      return formatI(value, descriptor.width);
    case Edit::fixed:
      return formatF(value, descriptor.width, descriptor.decimals, scale, zeroSign);
    case Edit::exponent:
      return formatE(value, descriptor.width, descriptor.decimals);
    case Edit::general:
      return formatG(value, descriptor.width, descriptor.decimals);
    case Edit::text:
    case Edit::blanks:
    case Edit::scale:
      break;
  }
  mismatch("a number for an A field");
}

std::string formatLine(const FormatList& list, std::span<const FieldValue> values, ZeroSign zeroSign) {
  // Must precede the walk, which indexes the values unchecked. A list (2F6.0, 3X, A) takes three
  // values: the repeat counts twice and 3X takes none.
  if (values.size() != list.valueCount()) mismatch("the values do not match the list in number");
  std::string line;
  std::size_t next = 0;
  list.forEachField(
      [&](const EditDescriptor& descriptor, int scale) {
        const FieldValue& value = values[next++];
        if (value.isText() != (descriptor.edit == Edit::text)) {
          mismatch(value.isText() ? "a text for a number field" : "a number for an A field");
        }
        if (value.isText()) {
          line += value.text();
        } else {
          line += formatNumberField(descriptor, value.number(), scale, zeroSign);
        }
      },
      [&](int blanks) { line.append(static_cast<std::size_t>(blanks), ' '); });
  return line;
}

}  // namespace ondrava::text
