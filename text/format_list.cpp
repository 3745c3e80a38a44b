#include "text/format_list.hpp"

#include <stdexcept>

namespace ondrava::text {
namespace {

[[noreturn]] void mismatch(const char* what) { throw std::invalid_argument(std::string("format line: ") + what); }

void appendField(std::string& line, const EditDescriptor& descriptor, const FieldValue& value, int scale) {
  if (value.isText() != (descriptor.edit == Edit::text)) {
    mismatch(value.isText() ? "a text for a number field" : "a number for an A field");
  }
  switch (descriptor.edit) {
    case Edit::integer:
      line += formatI(value.number(), descriptor.width);
      break;
    case Edit::fixed:
      line += formatF(value.number(), descriptor.width, descriptor.decimals, scale);
      break;
    case Edit::exponent:
      line += formatE(value.number(), descriptor.width, descriptor.decimals);
      break;
    case Edit::general:
      line += formatG(value.number(), descriptor.width, descriptor.decimals);
      break;
    case Edit::text:
      line += value.text();
      break;
    case Edit::blanks:
    case Edit::scale:
      break;
  }
}

}  // namespace

void throwFormatListError(std::string_view list, std::string_view reason) {
  throw std::invalid_argument("format list \"" + std::string(list) + "\": " + std::string(reason));
}

std::string formatLine(const FormatList& list, std::span<const FieldValue> values) {
  if (values.size() != list.valueCount()) mismatch("the values do not match the list in number");
  std::string line;
  std::size_t next = 0;
  int scale = 0;
  for (const EditDescriptor& descriptor : list.descriptors()) {
    if (descriptor.edit == Edit::scale) {
      scale = descriptor.scale;
    } else if (descriptor.edit == Edit::blanks) {
      line.append(static_cast<std::size_t>(descriptor.width), ' ');
    } else {
      for (int i = 0; i < descriptor.repeat; ++i) appendField(line, descriptor, values[next++], scale);
    }
  }
  return line;
}

}  // namespace ondrava::text
