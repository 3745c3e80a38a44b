#include "batch/progress_line.hpp"

#include <gtest/gtest.h>

namespace ondrava::batch {
namespace {

// What the line says of a run, in both languages, cut to the terminal.
TEST(ProgressLine, TextOfTheRunSoFar) {
  struct Case {
    ProgressState state;
    Language language;
    int columns;
    std::string text;
  };
  const auto english = Language::english;
  const auto russian = Language::russian;
  const Case cases[] = {
      {{2, 0.37, {}, 7412, 3'000'000}, english, 80, "37% read, 7412 stations, 1500000 levels/s, about 4 s left"},
      {{2, 0.37, {}, 7412, 3'000'000},
       russian,
       100,
       "Прочитано 37%, станций: 7412, горизонтов в секунду: 1500000, осталось около 4 с"},
      // Standard input or a pipe: the bytes read, nothing of the time left.
      {{2, {}, 45'300'000, 1, 500}, english, 80, "45 MB read, 1 station, 250 levels/s"},
      {{2, {}, 999'999, 1, 500}, russian, 80, "Прочитано 999 КБ, станций: 1, горизонтов в секунду: 250"},
      // An input read whole at its opening, of no known count of stations.
      {{2, {}, {}, 3, 3000}, english, 80, "3 stations, 1500 levels/s"},
      // Of many files: the time left of them all.
      {{100, {}, {}, 0, 5000, 3, 8}, english, 80, "File 3 of 8: 0 stations, 50 levels/s, about 5 min 0 s left"},
      {{100, 0.5, {}, 10, 5000, 3, 8},
       russian,
       100,
       "Файл 3 из 8: прочитано 50%, станций: 10, горизонтов в секунду: 50, осталось около 3 мин 40 с"},
      {{1000, 0.1, {}, 10, 1000}, english, 80, "10% read, 10 stations, 1 levels/s, about 2 h 30 min left"},
      // One column is left free, and a Cyrillic letter is one column.
      {{2, 0.37, {}, 7412, 3'000'000}, english, 20, "37% read, 7412 stat"},
      {{2, 0.37, {}, 7412, 3'000'000}, russian, 12, "Прочитано 3"},
  };
  for (const Case& c : cases) EXPECT_EQ(progressText(c.state, c.language, c.columns), c.text);
}

}  // namespace
}  // namespace ondrava::batch
