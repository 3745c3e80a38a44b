/*
 * Checks the Russian report lines made from statistics and regression results, above all how
 * missing values look and which notes follow them. The results come from computeStatistics and
 * computeRegression themselves, run on tiny samples chosen to leave values undefined.
 */
#include "mathematics/report_lines.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/mathematics/utf8_lines.hpp"

namespace ondrava::mathematics {
namespace {

TEST(ReportLines, AValueNotDefinedIsAsterisksWithANote) {
  // Stars fill the 15 columns of a value. With n = 1, U3 is still defined, as n - 1 stands in its
  // numerator and makes it 0, while U4 has n - 1 in the denominator.
  EXPECT_EQ(utf8(statisticsLines(computeStatistics(std::vector<float>{7}))),
            (std::vector<std::string>{
                "Общая статистика:",
                "Среднее значение       =    7.00000    ",
                "Ошибка среднего        =***************",
                "Дисперсия              =***************",
                "Среднеквадр. отклонение=***************",
                "Коэффициент асимметрии =***************",
                "Коэффициент эксцесса   =***************",
                "Коэффициент вариации   =***************",
                "Коэффициент U3         =   0.000000E+00",
                "Коэффициент U4         =***************",
                "Для расчета нужно не менее 2 значений.",
            }));
  const auto equal = utf8(statisticsLines(computeStatistics(std::vector<float>{0, 0})));
  EXPECT_EQ(equal.at(5), "Коэффициент асимметрии =***************");
  EXPECT_EQ(equal.at(7), "Коэффициент вариации   =***************");
  // The heading and nine values take indices 0 to 9, so the notes start at 10. Two zeros are equal
  // and also have a zero mean, and so get both notes.
  EXPECT_EQ(std::vector<std::string>(equal.begin() + 10, equal.end()),
            (std::vector<std::string>{"Все значения равны: асимметрии и эксцесса нет.",
                                      "Среднее равно нулю: вариация не определена."}));

  // Two pairs define the line and r = 1, but the errors divide by n - 2 and are missing; the stars
  // take 12 columns here.
  EXPECT_EQ(utf8(regressionLines(computeRegression(std::vector<float>{1, 2}, std::vector<float>{2, 5}))),
            (std::vector<std::string>{
                "Линейная регрессия:",
                "A=    -1.00000; Погрешность A=************",
                "B=     3.00000; Погрешность B=************",
                "Коэффициент корреляции= 1.00",
                "Ошибка коэфф. корреляции = 0.00",
                "Погрешность регрессии=************",
                "Для регрессии нужно не менее 3 пар значений.",
            }));
  const auto vertical = utf8(regressionLines(computeRegression(std::vector<float>{3, 3}, std::vector<float>{1, 1})));
  // The notes add up: these two pairs are too few and also share one x.
  EXPECT_EQ(std::vector<std::string>(vertical.begin() + 6, vertical.end()),
            (std::vector<std::string>{"Для регрессии нужно не менее 3 пар значений.",
                                      "X не различаются: прямая не определена."}));
}

TEST(ReportLines, TheCountInFiveColumns) {
  EXPECT_EQ(text::cp866ToUtf8(countLine(4)), "Файл считан: N=    4");
  EXPECT_EQ(text::cp866ToUtf8(countLine(1500)), "Файл считан: N= 1500");
}

}  // namespace
}  // namespace ondrava::mathematics
