#include "stations/grid_writer.hpp"

#include <cmath>

#include "text/format_list.hpp"
#include "text/line_source.hpp"
#include "text/number_format.hpp"

namespace ondrava::stations {
namespace {

constexpr std::size_t kKeyColumns = 19;

}  // namespace

std::string gridFileName(std::string_view inputName, int fileNumber) {
  // Only the file's own name counts: a directory's "r" would make the
  // grid name a path into some other folder.
  if (const std::size_t slash = inputName.rfind('/'); slash != std::string_view::npos) {
    inputName.remove_prefix(slash + 1);
  }
  const std::size_t r = inputName.find('r');
  const char c = r == std::string_view::npos ? (inputName.empty() ? ' ' : inputName.front())
                 : r + 1 < inputName.size()  ? inputName[r + 1]
                                             : ' ';
  return "p0" + text::formatI(fileNumber, 2, 2) + c + "r";
}

bool writeStandardLevelGrid(GridFiles& files, std::string_view inputName, const StationLines& lines,
                            const StationTable& table, int levelCount, int column, GridStep step, float operand,
                            std::string_view format, int fileNumber) {
  const text::FormatList list = text::FormatList::parse(format);
  const text::EditDescriptor field = list.descriptors().front();
  StationLine line;
  line.assign(lines.first.full().substr(0, kKeyColumns));
  std::string text(line.full());
  for (int k = 1; k <= levelCount; ++k) {
    if (text::isBlank(gridField(lines.first, k)) || text::isBlank(gridField(lines.second, k))) continue;
    const float value = table.at(column, k);
    const float x = step == GridStep::multiply ? value * operand : value + operand;
    const std::string cell = field.edit == text::Edit::integer ? text::formatI(std::trunc(x), field.width)
                                                               : text::formatF(x, field.width, field.decimals);
    text.replace(static_cast<std::size_t>(14 + 5 * k), cell.size(), cell);
  }
  return files.appendLine(gridFileName(inputName, fileNumber), text);
}

}  // namespace ondrava::stations
