/*
 * Runs the data-file command on small files written for the purpose and compares its status,
 * output and messages word for word. A table holds one good input and five that must fail, each
 * with an empty output and one message. A last run with four values checks the mean. The files
 * live in a temporary folder named after the process number, which is removed at the end.
 */
#include "batch/data_file_command.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "batch/exit_status.hpp"

namespace ondrava::batch {
namespace {

namespace fs = std::filesystem;

// The lines of the Mathematics items on standard output, failures on
// standard error with their statuses.
TEST(DataFileCommand, LinesStatusesAndMessages) {
  const fs::path folder = fs::temp_directory_path() / ("ondrava-data-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // Returns the full path, so a table entry can create its file and name it in one expression. The
  // temporary stream closes at the end of its statement, before the command reads the file.
  const auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream((folder / name).string(), std::ios::binary) << text;
    return (folder / name).string();
  };
  std::string many;
  // The loop includes the limit itself, so it makes one value too many: 1501 lines for the limit
  // of 1500.
  for (int i = 0; i <= mathematics::kMostValues; ++i) many += "1\n";
  struct Case {
    mathematics::Record record;
    std::string input;
    int status;
    std::string out, messages;
  };
  // The pairs lie exactly on y = 1 + 2x, hence A = 1, B = 2, correlation 1 and zero errors. In
  // bad.txt two numbers are read before the x, hence "after 2 records".
  const Case cases[] = {
      {mathematics::Record::pair, write("pairs.txt", "0 1\n1 3\n2 5\n"), kProcessed,
       "Файл считан: N=    3\nЛинейная регрессия:\nA=     1.00000; Погрешность A=     0.00000\n"
       "B=     2.00000; Погрешность B=     0.00000\nКоэффициент корреляции= 1.00\n"
       "Ошибка коэфф. корреляции = 0.00\nПогрешность регрессии=     0.00000\n",
       ""},
      {mathematics::Record::singleValue, write("bad.txt", "1\n2\nx\n"), kReadFailure, "",
       "ondrava: Read failure in '" + (folder / "bad.txt").string() +
           "' after 2 records: a value that does not read as a number.\n"},
      {mathematics::Record::singleValue, write("many.txt", many), kReadFailure, "",
       "ondrava: '" + (folder / "many.txt").string() + "' holds more than 1500 values; nothing was computed.\n"},
      // Once the stars of a table of nothing, with status 0.
      {mathematics::Record::singleValue, write("empty.txt", ""), kReadFailure, "",
       "ondrava: '" + (folder / "empty.txt").string() + "' holds no values; nothing was computed.\n"},
      {mathematics::Record::pair, write("blank.txt", " \n\n"), kReadFailure, "",
       "ondrava: '" + (folder / "blank.txt").string() + "' holds no pairs; nothing was computed.\n"},
      {mathematics::Record::singleValue, folder.string(), kReadFailure, "",
       "ondrava: Cannot open '" + folder.string() + "': Is a directory.\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, messages;
    // English is chosen for the messages, while the result lines are expected in Russian all the
    // same.
    EXPECT_EQ(runDataFileCommand({c.record, c.input, Language::english}, out, messages), c.status) << c.input;
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(messages.str(), c.messages);
  }
  std::ostringstream out, messages;
  runDataFileCommand({mathematics::Record::singleValue, write("values.txt", "1\n2\n3\n4\n"), Language::english}, out,
                     messages);
  // The mean of 1, 2, 3 and 4 is 10 / 4 = 2.5. The output is shown on failure, as only this one
  // line is looked for.
  EXPECT_NE(out.str().find("Среднее значение       =    2.50000"), std::string::npos) << out.str();
  fs::remove_all(folder);
}

}  // namespace
}  // namespace ondrava::batch
