#include "stations/grid_writer.hpp"

#include <cmath>

#include "text/format_list.hpp"
#include "text/line_source.hpp"
#include "text/number_format.hpp"

namespace ondrava::stations {
namespace {

constexpr std::size_t kKeyColumns = 19;

// A grid line of the current station: its key, columns 1-19 of the first
// line, and blanks to column 80.
std::string keyedLine(const StationLines& lines) {
  StationLine line;
  line.assign(lines.first.full().substr(0, kKeyColumns));
  return std::string(line.full());
}

// A value in a grid format such as "(f5.2)" or "(i5)"; an I format takes
// the value truncated toward zero. A value that rounds to zero has no sign.
std::string gridCell(std::string_view format, float value) {
  const text::EditDescriptor field = text::FormatList::parse(format).descriptors().front();
  return field.edit == text::Edit::integer
             ? text::formatI(std::trunc(value), field.width)
             : text::formatF(value, field.width, field.decimals, 0, text::ZeroSign::dropped);
}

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
                            const StationTable& table, int levelCount, Column column, GridStep step, float operand,
                            std::string_view format, int fileNumber) {
  std::string text = keyedLine(lines);
  for (int k = 1; k <= levelCount; ++k) {
    if (text::isBlank(gridField(lines.first, k)) || text::isBlank(gridField(lines.second, k))) continue;
    const float value = table.at(column, k);
    const std::string cell = gridCell(format, step == GridStep::multiply ? value * operand : value + operand);
    text.replace(14 + 5 * static_cast<std::size_t>(k), cell.size(), cell);
  }
  return files.appendLine(gridFileName(inputName, fileNumber), text);
}

bool writeStationGridValue(GridFiles& files, std::string_view inputName, const StationLines& lines, int fileNumber,
                           std::string_view format, float value) {
  std::string text = keyedLine(lines);
  const std::string cell = gridCell(format, value);
  text.replace(kKeyColumns, cell.size(), cell);
  return files.appendLine(gridFileName(inputName, fileNumber), text);
}

}  // namespace ondrava::stations
