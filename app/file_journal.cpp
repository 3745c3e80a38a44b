/*
 * Builds each result block whole in UTF-8 and writes it with a flush; the text returned is for the
 * screen, empty unless that flush failed.
 */
#include "app/file_journal.hpp"

#include <cstring>
#include <ctime>

#include "text/cp866.hpp"

namespace ondrava::app {
namespace {

std::string localTime() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  char text[32];
  // strftime returns the length without the terminator, here 19 characters for a four-digit year.
  return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts));
}

}  // namespace

std::string FileJournal::record(std::string_view itemName, std::span<const ui::MessageLine> lines) {
  // Failures after the first stay silent.
  if (!file_.ok()) return {};
  std::string block = localTime() + "  " + text::screenToUtf8(itemName) + '\n';
  for (const ui::MessageLine& line : lines) block += text::screenToUtf8(line.trimmed()) + '\n';
  block += '\n';
  file_.write(block);
  if (file_.flush()) return {};
  return text::toCp866("Журнал неполон: " + std::string(std::strerror(file_.error())) + ".");
}

}  // namespace ondrava::app
