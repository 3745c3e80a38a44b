/*
 * Drives the mathematics menu as a user would, through queued keys, and reads back the screen, the
 * results window, the bells and the journal. MathematicsFixture keeps the working folder on the
 * data files while it lives, and runTool() picks an item, answers the file prompt and runs the
 * menu. Keys have to be queued before run(), which gives true once Escape has left the menu and
 * false when the menu still waits for input. Two tests write their own data into a temporary
 * folder and move there after the fixture exists.
 */
#include "mathematics/mathematics_menu.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "mathematics/data_file.hpp"
#include "tests/support/menu_fixture.hpp"
#include "text/cp866.hpp"

namespace ondrava::mathematics {
namespace {

using namespace testing::keys;
using Rows = std::vector<std::string>;

// The current folder for as long as it lives.
class InFolder {
 public:
  explicit InFolder(const std::filesystem::path& folder) : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  // Restores the folder even when a failed ASSERT returns early. Nested guards must end in reverse
  // order, as scopes do, or the wrong folder would stay current.
  ~InFolder() { std::filesystem::current_path(before_); }

 private:
  std::filesystem::path before_;
};

// The menu in the folder of the data files.
struct MathematicsFixture : testing::MenuFixture {
  // Opens item `item` and answers the file prompt with each name in turn.
  void runTool(int item, const std::vector<std::string>& names) {
    choose(item);
    for (const auto& name : names) {
      // The names in the tests are UTF-8, while the terminal is fed CP866.
      terminal.type(text::toCp866(name));
      terminal.pressKey(kEnter);
    }
    run();
  }

  bool run() {
    return runs([this] { mathematicsMenu(screen); });
  }

  // ONDRAVA_TEST_DATA must be set, since a path cannot be built from the null pointer that getenv
  // gives otherwise.
  InFolder folder{std::filesystem::path(std::getenv("ONDRAVA_TEST_DATA")) / "mathematics"};
};

TEST(MathematicsMenu, ThreeToolsStartingOnTheFirstOnEveryEntry) {
  MathematicsFixture f;
  f.terminal.pressKeys({kDown, kDown, kF6, kEscape});
  EXPECT_TRUE(f.run());
  EXPECT_EQ(f.hotKeys.calculators, 1);
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.row(2, 1, 28), "╔═══════Математика═════════╗");
  EXPECT_EQ(f.row(3, 2, 27), "Гармонический анализ");
  EXPECT_EQ(f.row(4, 2, 27), "Линейная регрессия");
  EXPECT_EQ(f.row(5, 2, 27), "Статистика");
  // The first run moved the highlight down to row 5, the third item. Finding it on row 3 shows
  // that a new entry does not keep the old place.
  EXPECT_TRUE(f.highlighted(3));
  EXPECT_FALSE(f.highlighted(5));
}

TEST(MathematicsMenu, StatisticsOfAFileWithACyrillicName) {
  MathematicsFixture f;
  f.runTool(3, {"статистика.dat"});
  // The figures agree with those of 1, 2, 3, 4: the variance is 5 / 3 and the error of the mean
  // 1.29099 / 2 = 0.645497.
  EXPECT_EQ(f.results(17), (Rows{
                               "═════",
                               "Имя входного файла: статистика.dat",
                               "═════",
                               "Файл считан: N=    4",
                               "═════",
                               "Общая статистика:",
                               "Среднее значение       =    2.50000",
                               "Ошибка среднего        =   0.645497",
                               "Дисперсия              =    1.66667",
                               "Среднеквадр. отклонение=    1.29099",
                               "Коэффициент асимметрии =   0.000000E+00",
                               "Коэффициент эксцесса   =   -1.36000",
                               "Коэффициент вариации   =   0.516398",
                               "Коэффициент U3         =   0.717137",
                               "Коэффициент U4         =   0.581914",
                               "═════",
                               "Файл обработан.",
                           }));
  EXPECT_EQ(f.terminal.bells(), 1);
  EXPECT_TRUE(f.highlighted(5));  // the menu is back with its highlight
  // The journal keeps the results under the file's name.
  ASSERT_EQ(f.journal.blocks.size(), 1u);
  EXPECT_EQ(f.journal.blocks[0].item, "Статистика");
  const Rows& kept = f.journal.blocks[0].lines;
  // Of the 17 rows shown, the four rulers and the closing message stay out of the journal.
  ASSERT_EQ(kept.size(), 12u);
  EXPECT_EQ(kept[0], "Имя входного файла: статистика.dat");
  EXPECT_EQ(kept[1], "Файл считан: N=    4");
  EXPECT_EQ(kept[11], "Коэффициент U4         =   0.581914");
}

TEST(MathematicsMenu, TheToolsOnTheirFiles) {
  struct Run {
    int item;
    std::string name;
    Rows shown;  // the bottom rows of the results window
  };
  const Run runs[] = {
      // The last line holds one number, the x of a pair cut off: not used.
      {2,
       "regression.dat",
       {"Файл считан: N=    3", "═════", "Линейная регрессия:", "A=     1.00000; Погрешность A=     0.00000",
        "B=     2.00000; Погрешность B=     0.00000", "Коэффициент корреляции= 1.00", "Ошибка коэфф. корреляции = 0.00",
        "Погрешность регрессии=     0.00000", "═════", "Файл обработан."}},
      // Three pairs are far too few for a harmonic analysis: no "Файл обработан.".
      {1,
       "regression.dat",
       {"Файл считан: N=    3", "═════", "Мало значений: N=3, нужно не менее 6", "(по два на каждое неизвестное)."}},
      {3,
       "unreadable.dat",
       {"", "═════", "Имя входного файла: unreadable.dat", "═════", "Произошла ошибка при чтении файла."}},
      // A folder is not a file to read.
      {3, ".", {"", "═════", "Файл . не является обычным файлом.", "Повторите ввод."}},
  };
  for (const auto& r : runs) {
    // A new fixture for each row starts with no bells and an empty window, which the expected rows
    // and the count of one bell depend on.
    MathematicsFixture f;
    f.runTool(r.item, {r.name});
    EXPECT_EQ(f.results(static_cast<int>(r.shown.size())), r.shown) << r.name;
    EXPECT_EQ(f.terminal.bells(), 1) << r.name;
  }
}

TEST(MathematicsMenu, AMissingFileIsAskedForAgainUntilEscape) {
  MathematicsFixture f;
  // The second answer is Enter alone. It is refused like a missing name, so the message has
  // nothing between its two spaces and the prompt stays.
  f.runTool(3, {"нет.dat", ""});
  EXPECT_EQ(f.results(7), (Rows{"", "═════", "Файл нет.dat не найден.", "Повторите ввод.", "═════", "Файл  не найден.",
                                "Повторите ввод."}));
  EXPECT_EQ(f.terminal.bells(), 2);
  EXPECT_EQ(f.row(23, 2, 79), "Имя входного файла=►");
  f.terminal.pressKeys({kEscape, kEscape});
  EXPECT_TRUE(f.run());
  EXPECT_EQ(f.results(1), Rows{"Повторите ввод."});  // nothing more
}

TEST(MathematicsMenu, MoreValuesThanTheLimitAreRefused) {
  const auto folder = std::filesystem::temp_directory_path() / ("ondrava-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  {
    std::ofstream file(folder / "many.dat");
    // Counting up to and including kMostValues makes one pair more than the limit. The enclosing
    // block closes the file, so that its data is written out before the menu reads it.
    for (int i = 0; i <= kMostValues; ++i) file << i << ' ' << i << '\n';
  }
  for (const int item : {3, 2}) {
    MathematicsFixture f;
    // Declared after the fixture, so it overrides the fixture's folder and is undone first. Once
    // the loop is over, the temporary folder is no longer current and can be removed.
    const InFolder inTemporary(folder);
    f.runTool(item, {"many.dat"});
    EXPECT_EQ(f.results(2), (Rows{"═════", item == 3 ? "В файле больше 1500 значений; расчет не выполнен."
                                                     : "В файле больше 1500 пар; расчет не выполнен."}));
  }
  std::filesystem::remove_all(folder);
}

TEST(MathematicsMenu, HelpOnEveryTool) {
  for (const int item : {1, 2, 3}) {
    MathematicsFixture f;
    for (int i = 1; i < item; ++i) f.terminal.pressKey(kDown);
    f.terminal.pressKey(kF1);
    EXPECT_FALSE(f.run());
    const char* const titles[] = {"═Гармонический анализ═", "═Линейная регрессия═", "═Статистика═"};
    // The title is searched for within the row, so its exact column does not matter. Item n was
    // reached by n - 1 steps down from the first.
    EXPECT_NE(f.row(4, 15, 70).find(titles[item - 1]), std::string::npos) << item;
  }
}

TEST(MathematicsMenu, HarmonicAnalysisOfAMonthOfHourlySeaLevel) {
  // The process number keeps test runs at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("ondrava-tide-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  {
    // Metres, M2 and S2 well above a small, even noise, K1 and O1 near it.
    std::ofstream file(folder / "tide.dat");
    // The standard fixes the output of minstd_rand, whereas a distribution may differ between
    // libraries. The digits expected below need the same noise everywhere.
    std::minstd_rand random(27);
    for (int t = 0; t < 720; ++t) {
      const double degrees = 3.14159265358979 / 180;
      // Even noise between -0.02 and 0.02 has a deviation of 0.04 / sqrt(12), about 0.0115. Over
      // 720 values that makes an amplitude error of 0.0115 * sqrt(2 / 720), about 0.00061, as
      // printed below.
      const double noise = 0.04 * (static_cast<double>(random()) / std::minstd_rand::max() - 0.5);
      file << t << ' '
           << 2.5 + 1.2 * std::cos((28.9841042 * t - 100) * degrees) + 0.4 * std::cos((30.0 * t - 140) * degrees) +
                  0.003 * std::cos((15.0410686 * t - 20) * degrees) + noise
           << '\n';
    }
  }
  MathematicsFixture f;
  const InFolder inTemporary(folder);
  f.runTool(1, {"tide.dat"});
  const Rows shown = f.results(18);
  EXPECT_EQ(shown[0], "Волна  Амплитуда    Погр.  Фаза,°  Погр.");
  // 1.19910 is 0.0009 below the 1.2 put in, about one and a half of its errors. The five decimals
  // come from the smallest error, 0.00044, shown with two digits.
  EXPECT_EQ(shown[1], "M2       1.19910   0.00061  100.01   0.03");
  EXPECT_EQ(shown[3], "S2       0.40000   0.00061  139.92   0.09");
  EXPECT_EQ(shown[10], "С/Ш < 2: N2 Q1 M4 MS4 MM M1 OO1 MN4 M6 M8");
  EXPECT_EQ(shown[11], "Z0       2.50088   0.00044");
  EXPECT_EQ(shown[15], "без узловых поправок и астрономических аргументов");
  EXPECT_EQ(shown[17], "Файл обработан.");
  EXPECT_EQ(f.terminal.bells(), 1);
  // The journal keeps all of it, beyond the height of the window.
  ASSERT_EQ(f.journal.blocks.size(), 1u);
  EXPECT_EQ(f.journal.blocks[0].item, "Гармонический анализ");
  const Rows& kept = f.journal.blocks[0].lines;
  // The file name, the count and the heading lie above the 18 rows read from the window: kept[3]
  // answers to shown[0] and kept[18] to shown[15].
  ASSERT_EQ(kept.size(), 19u);
  EXPECT_EQ(kept[1], "Файл считан: N=  720");
  EXPECT_EQ(kept[2], "Гармонический анализ, T=    719.0 ч");
  EXPECT_EQ(kept[18], "без узловых поправок и астрономических аргументов");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ondrava::mathematics
