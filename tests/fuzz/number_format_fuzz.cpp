// The number fields over any value, width, decimals and scale: exactly w
// characters, F fields that read back within half a unit of their last
// digit, and the compiled table path byte for byte the general one.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "text/compiled_line_format.hpp"
#include "text/format_list.hpp"
#include "text/number_format.hpp"
#include "text/number_parse.hpp"

namespace {

using namespace ondrava::text;

struct Input {
  const std::uint8_t* data;
  std::size_t size;
  template <typename T>
  T take() {
    T value{};
    const std::size_t n = size < sizeof value ? size : sizeof value;
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
  }
};

void checkFixedReadsBack(const std::string& field, double scaled, int decimals) {
  if (field.find('*') != std::string::npos || !std::isfinite(scaled)) return;
  const auto back = parseNumber(field);
  if (!back) std::abort();
  const double unit = std::pow(10.0, -decimals);
  // Half a unit, and the rounding of the scaled value itself.
  if (!(std::fabs(*back - scaled) <= 0.5 * unit * (1 + 1e-9) + std::fabs(scaled) * 1e-15)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input{data, size};
  const auto kind = input.take<std::uint8_t>() % 4;
  const int width = 1 + input.take<std::uint8_t>() % 40;
  const int decimals = input.take<std::uint8_t>() % (width + 2);
  const int scale = static_cast<int>(input.take<std::int8_t>()) % (kMaxScaleFactor + 1);
  const auto value = input.take<double>();
  std::string list = "(";
  if (kind == 0) list += "I" + std::to_string(width);
  if (kind == 1) list += std::to_string(scale) + "P,F" + std::to_string(width) + "." + std::to_string(decimals);
  if (kind == 2) list += "E" + std::to_string(width) + "." + std::to_string(decimals < 1 ? 1 : decimals);
  if (kind == 3) list += "G" + std::to_string(width) + "." + std::to_string(decimals < 1 ? 1 : decimals);
  list += ")";
  std::optional<FormatList> parsed;
  try {
    parsed = FormatList::parse(list);
  } catch (const std::invalid_argument&) {
    return 0;  // a shape the lists refuse
  }
  const FormatList& format = *parsed;
  const std::string general = formatLine(format, {value});
  if (general.size() != static_cast<std::size_t>(width)) std::abort();
  std::string compiled;
  CompiledLineFormat(format).append(compiled, std::span<const double>(&value, 1));
  if (compiled != general) std::abort();
  if (kind == 1) checkFixedReadsBack(general, value * std::pow(10.0, scale), decimals);
  return 0;
}
