/*
 * Runs the journal of results against real files: a normal one in the temporary folder, a device
 * that refuses writes and a path that cannot be opened. The first test drives the whole program by
 * scripted keys and reads back what the journal wrote. The other two call the journal directly and
 * look at its error numbers and the notice it returns.
 */
#include "app/file_journal.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/program.hpp"
#include "tests/app/recording_children.hpp"
#include "tests/support/scripted_terminal.hpp"
#include "text/cp866.hpp"

namespace ondrava::app {
namespace {

using namespace testing::keys;
namespace fs = std::filesystem;

// Read in binary, so the bytes are compared as written. A file that cannot be opened gives an
// empty string.
std::string contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Two densities computed through the menus, then Esc: two blocks, each
// under the time and the item's name, the echo and result lines in UTF-8.
TEST(FileJournal, KeepsEveryResultShown) {
  // The process number keeps parallel test runs apart, and removing an old file first lets the
  // match below cover this run alone.
  const fs::path path = fs::temp_directory_path() / ("ondrava-journal-" + std::to_string(::getpid()) + ".txt");
  fs::remove(path);
  {
    console::Console console;
    testing::ScriptedTerminal terminal;
    testing::RecordingChildren children;
    Program program{console, terminal, children};
    FileJournal journal(path.string());
    ASSERT_EQ(journal.openError(), 0);
    // The program gets only a pointer, so the journal must live through run(). The inner block
    // ends its life before the file is read.
    program.setJournal(&journal);
    terminal.pressKeys(
        {kEscape, kDown, kDown, kEnter, kDown, kDown, kDown, kDown, kDown, kEnter, kDown, kDown, kDown, kDown, kEnter});
    terminal.type("0 10 35");
    terminal.pressKey(kEnter);
    terminal.type("0 20 35");
    terminal.pressKeys({kEnter, kEscape});
    try {
      program.run();
    } catch (const testing::ScriptExhausted&) {
    }
  }
  // The times vary and are matched by shape, the rest literally. The anomaly is the density less
  // 1000: 1026.952 gives 26.952. regex_match must cover the whole file, so an extra line would
  // fail.
  const std::regex expected(
      "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d  Плотность\n"
      "P=    0; T= 10.000; S= 35.000\nПлотность \\(кг/м\\^3\\):\nin situ═► 1026\\.952; аном\\.═►  26\\.952\n\n"
      "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d  Плотность\n"
      "P=    0; T= 20.000; S= 35.000\nПлотность \\(кг/м\\^3\\):\nin situ═► 1024\\.763; аном\\.═►  24\\.763\n\n");
  const std::string journal = contents(path);
  EXPECT_TRUE(std::regex_match(journal, expected)) << journal;
  fs::remove(path);
}

// The first failed write is a notice for the screen, and the last word.
TEST(FileJournal, AFailedWriteIsNoticedOnce) {
  // This device opens normally but refuses the data with ENOSPC, so the error can only appear when
  // record really hands its text to the system.
  FileJournal journal("/dev/full");
  ASSERT_EQ(journal.openError(), 0);
  const std::array<ui::MessageLine, 1> lines{ui::MessageLine("P=    0")};
  EXPECT_EQ(text::screenToUtf8(journal.record("Density", lines)), "Журнал неполон: No space left on device.");
  EXPECT_EQ(journal.record("Density", lines), "");
  EXPECT_EQ(journal.writeError(), ENOSPC);
}

TEST(FileJournal, AJournalThatCannotBeOpenedSaysWhy) {
  const FileJournal journal("/nonexistent-folder/journal.txt");
  EXPECT_EQ(journal.openError(), ENOENT);
}

}  // namespace
}  // namespace ondrava::app
