/*
 * Drives the calculation items through the menu with scripted keys and compares the bottom rows of
 * the results window with the expected text. Most single-line items are covered by one table,
 * whose entries give the typed lines, the rows, the bells and the settings. Separate tests cover
 * repeated computations and the mixing item, which asks for several lines in turn. The keys are
 * queued before the menu runs, so the checks see the screen as it stands when the script ends.
 */
#include <gtest/gtest.h>

#include "tests/oceanology/oceanology_fixture.hpp"

namespace ondrava::oceanology {
namespace {

using Rows = std::vector<std::string>;

// One scripted session. The group and item count from one, as in the menu, and lines needs at
// least one entry because the failure messages read its last one.
struct Computation {
  int group;
  int item;
  std::vector<std::string> lines;  // typed
  // May hold just the tail of a block: its length decides how many rows are read from the window.
  Rows shown;                      // the bottom rows of the results window
  int bells = 0;
  ui::Settings settings = testing::kScenarioSettings;
};

// Changes a copy, so one entry's formula choice does not reach the others. The parameter is a
// plain function pointer, so the lambdas passed here cannot capture anything.
ui::Settings with(void (*change)(ui::Settings&)) {
  ui::Settings settings = testing::kScenarioSettings;
  change(settings);
  return settings;
}

// One table of items: what is typed and what the results window then shows.
const Computation kComputations[] = {
    {6,
     5,
     {"0 0 35"},
     {"═════", "P=    0; T=  0.000; S= 35.000", "Плотность (кг/м^3):", "in situ═► 1028.106; аном.═►  28.106"}},
    {6, 5, {"10000 25 35"}, {"in situ═► 1062.538; аном.═►  62.538"}},
    {5, 2, {"10000 40 40 10000"}, {"P=10000; T= 40.000; S= 40.000; Pr=10000", "Потенциальная темп-ра═►   40.000"}},
    {5, 2, {"10000 40 40 0"}, {"Потенциальная темп-ра═►   36.891"}},
    {5, 1, {"10000 40 40"}, {"Адиабат. градиент T°C ═► 0.3256E-03"}},
    {5, 3, {"0 0 35"}, {"Скорость звука ═► 1449.139 м/сек"}},
    {5, 4, {"10000 40 40"}, {"Теплоемкость ═►  3849.5 Дж/(кг*T°С)"}},
    {5, 5, {"500 40"}, {"P=  500; S= 40.000", "T°C замерзания ═►   -2.589"}},
    {5, 6, {"0 35"}, {"T°C наиб. плотности ═►   -3.819"}},
    {6, 1, {"28.106"}, {"Аномалия плотности═►  28.106", "Условный уд. объем═►  72.662"}},
    {6, 2, {"10000 30"}, {"P=10000 Fi= 30.00", "Z═►  9712.7 м"}},
    {6, 3, {"9712.653 30"}, {"Z= 9712 Fi= 30.00", "P═►10000.0 дцб"}},
    {6, 3, {"1500.7 -0.9"}, {"Z= 1500 Fi= -0.90", "P═► 1514.5 дцб"}},
    // Fields one column short drop the zero before the point.
    {6,
     6,
     {"1000 10 35"},
     {"Производная плотн. по T═►-.1902111 кг/(T°C*м^3)", "Производная плотн. по S═►0.7743955 кг/(пр.*м^3)",
      "Производная плотн. по P═►0.0044317 кг/(дцб*м^3)"}},
    // The specific-volume derivatives are too small for a fixed point.
    {6,
     7,
     {"1000 10 35"},
     {"Производная уд.об. по T═►0.1788E-06 м^3/(T°C*кг)", "Производная уд.об. по S═►-.7279E-06 м^3/(пр.*кг)",
      "Производная уд.об. по P═►-.4166E-08 м^3/(дцб*кг)"}},
    {6, 4, {"1000 10 35"}, {"P= 1000; T= 10.000; S= 35.000", "Коэфф. изотерм. сжимаемости═►0.4297E-05 1/дцб"}},
    {6, 12, {"1000 10 35"}, {"Термохалин. производная═►-.2456E+00 пр./T°C"}},
    {6, 14, {"0.00097266"}, {"Уд. объем (м^3/кг)═►0.972660E-03", "Условный уд. объем═►  72.660"}},
    {6, 15, {"72.662"}, {"Условный уд. объем═►  72.662", "Аномалия плотности═►  28.106"}},
    {6, 9, {"0 0 1028.106"}, {"P=    0 T= 0.000 Плотность=1028.106", "Соленость═►   34.999"}},
    // A search that found nothing leaves no start behind for the next one.
    {6,
     9,
     {"0 10 1e30", "0 0 1028.106"},
     {"Соленость═► ********", "═════", "P=    0 T= 0.000 Плотность=1028.106", "Соленость═►   34.999"}},
    {6, 9, {"0 0 -1e6", "0 0 1028.106"}, {"Соленость═►   34.999"}},
    // Latitudes beyond the poles are refused like unreadable numbers.
    {6, 2, {"1000 91"}, {"═════", "Ошибка ввода. Повторите!!!"}, 1},
    {6, 3, {"1000 -45"}, {"Z= 1000 Fi=-45.00", "P═► 1010.6 дцб"}},
    {1, 1, {"-90.01"}, {"═════", "Ошибка ввода. Повторите!!!"}, 1},
    {4, 2, {"45 30 91 30"}, {"═════", "Ошибка ввода. Повторите!!!"}, 1},
    {1, 2, {"-90"}, {"Широта=-90.00", "Параметр Кориолиса:", "Гориз.= -.145842E-03; верт.=-.637497E-11"}},
    // Formulas chosen by the settings.
    {5, 1, {"10000 40 40"}, {"Адиабат. градиент T°C ═► 0.3209E-03"}, 0, with([](ui::Settings& s) {
       // The same input gives 0.3256E-03 under the scenario settings, so the differing digits show
       // that the choice reached the formula.
       s.lapseRateFormula = 2;
     })},
    {5, 2, {"10000 40 40 0"}, {"Потенциальная темп-ра═►   36.919"}, 0, with([](ui::Settings& s) {
       // The lapse rate setting also moves the potential temperature, from 36.891 to 36.919 for
       // this input.
       s.lapseRateFormula = 2;
     })},
    {5, 3, {"1000 10 35"}, {"Скорость звука ═► 1506.338 м/сек"}},
    {5, 3, {"1000 10 35"}, {"Скорость звука ═► 1506.228 м/сек"}, 0, with([](ui::Settings& s) {
       // The three sound speed entries share one input and differ only after the point: 1506.338
       // by the scenario settings, 1506.228 here and 1506.292 for formula 3.
       s.soundSpeedFormula = 2;
     })},
    {5, 3, {"1000 10 35"}, {"Скорость звука ═► 1506.292 м/сек"}, 0, with([](ui::Settings& s) {
       s.soundSpeedFormula = 3;
     })},
    {4,
     4,
     {"10 20 100"},
     {"T= 10.000 t= 20.000 Vol=100 n=6000", "Поправка═►-0.184; T in situ═►  9.816"},
     0,
     with([](ui::Settings& s) { s.glassExpansionCoefficient = 6000; })},
    {6, 11, {"1000 10 35"}, {"Коэфф. терм. расширения═►-.1844E-03 1/T°C"}},
    {6, 10, {"0 35 1023.343"}, {"P=    0 S=35.000 Плотность=1023.343", "Температура═►   25.000"}},
    {6, 13, {"10000 40 40"}, {"Уд. объем (м^3/кг): in situ═►0.943556E-03", "услов.═►  43.556; аном.*1e8═► 981.312"}},
    {6, 16, {"10000 40 1.888091"}, {"P=10000 T= 40.000 Cond=1.8880910", "Соленость═►   40.000"}},
    {1, 1, {"45"}, {"Широта= 45.00", "Инерционный период═►  60927 cек.;  16.9 час."}},
    {1, 1, {"-45"}, {"Инерционный период═►  60927 cек.;  16.9 час."}},
    {1, 1, {"0"}, {"Инерционный период═► ****** cек.; ***** час."}},
    {1, 2, {"90"}, {"Широта= 90.00", "Параметр Кориолиса:", "Гориз.= 0.145842E-03; верт.=-.637497E-11"}},
    {1, 4, {"45.30 0"}, {"Fi= 45.30 P=    0", "g═► 9.8066 м/сек²"}},
    {1,
     5,
     {"45"},
     {"Центробежная сила Земли (м/с²)═►", "полная:0.023955; гориз. сост.:0.016939", "верт. сост.:0.016939"}},
    {2, 1, {"45 4000"}, {"Fi= 45.00 Z= 4000", "Баротропный радиус деформации═►  1920.5 км"}},
    {2, 2, {"45 0.01"}, {"Fi═► 45.000; Av═►  0.010", "Глубина Экмана (м)═►   13.9"}},
    {2, 3, {"45 -4000"}, {"Скорость длинных гравитац. волн═► ******* м/сек"}},
    {4,
     2,
     {"45 30 46 30"},
     {"Коорд.1 ст.═►  45.00  30.00", "Коорд.2 ст.═►  46.00  30.00", "Расст. между станц. (м)═►  111152.8"}},
    {4, 2, {"0 179.30 0 -179.30"}, {"Расст. между станц. (м)═►  111227.0"}},
    // Line 2 is one character wider than the window: its last character
    // goes on to the next row.
    {4,
     3,
     {"10 20 5 100"},
     {"T= 10.000 t= 20.000 Vol=100 n=6300", "Поправка═►-0.262; Показание термоглубомера═►  9.73", "8"}},
    {4, 4, {"10 20 100"}, {"T= 10.000 t= 20.000 Vol=100 n=6300", "Поправка═►-0.183; T in situ═►  9.817"}},
};

TEST(OceanologyItems, ComputeAndShowTheirLines) {
  for (const auto& c : kComputations) {
    // A new fixture for each entry keeps earlier results, bells and search starts out of the next
    // one.
    OceanologyFixture f;
    f.settings = c.settings;
    f.compute(c.group, c.item, c.lines);
    EXPECT_EQ(f.results(static_cast<int>(c.shown.size())), c.shown)
        << "item " << c.group << "." << c.item << " with " << c.lines.back();
    // Zero unless the entry says otherwise, so an unexpected refusal fails even where the rows
    // happen to match.
    EXPECT_EQ(f.terminal.bells(), c.bells) << "item " << c.group << "." << c.item << " with " << c.lines.back();
  }
}

// The item is opened once and its prompt returns after each answer. Three blocks of a rule, the
// latitude and the result make the nine rows. The values follow the cosine of the latitude:
// 0.2254369 / cos 10° and 0.1982459 / cos 30° both give about 0.2289.
TEST(OceanologyItems, ThreeComputationsLeaveThreeBlocksNewestAtTheBottom) {
  OceanologyFixture f;
  f.compute(1, 3, {"10", "20", "30"});
  EXPECT_EQ(f.results(9),
            (Rows{"═════", "Fi= 10.00", "Параметр Россби═► 0.2254369E-10", "═════", "Fi= 20.00",
                  "Параметр Россби═► 0.2151094E-10", "═════", "Fi= 30.00", "Параметр Россби═► 0.1982459E-10"}));
  EXPECT_EQ(f.input(), "Fi═►");  // asking again
}

// The first two lines are temperature and salinity of the two masses, the next two are shares. The
// fifteen rows are one block of three for the masses and then six for each line of shares. The
// signs differ because specific volume falls as density rises: 0.493776E-06 times a density of
// about 1026 squared gives the 0.520.
TEST(MixingItem, AsksForTheWaterMassesOnceAndForTheSharesAgain) {
  OceanologyFixture f;
  f.compute(3, 1, {"20 35", "0 35", "50 50", "33.3 66.7"});
  EXPECT_EQ(f.results(15),
            (Rows{"═════", " 1═►T═  20.000 S═  35.000", " 2═►T═   0.000 S═  35.000", "═════", " 1Q(%)═►   50.0",
                  " 2Q(%)═►   50.0", "═════", "Сжатие при смешении (м^3/кг)    = -.493776E-06",
                  "Уплотнение при смешении (кг/м^3)=   0.520", "═════", " 1Q(%)═►   33.3", " 2Q(%)═►   66.7", "═════",
                  "Сжатие при смешении (м^3/кг)    = -.450353E-06", "Уплотнение при смешении (кг/м^3)=   0.475"}));
  EXPECT_EQ(f.input(), "Введите Q(%)═►");
  EXPECT_EQ(f.terminal.bells(), 0);
}

// 50 + 40 makes 90. The refusal rings once and asks for the shares again, not for the water
// masses.
TEST(MixingItem, SharesThatDoNotMakeAHundredAreRefused) {
  OceanologyFixture f;
  f.compute(3, 1, {"20 35", "0 35", "50 40"});
  EXPECT_EQ(f.results(2), (Rows{"═════", "Ошибка ввода."}));
  EXPECT_EQ(f.terminal.bells(), 1);
  EXPECT_EQ(f.input(), "Введите Q(%)═►");
}

TEST(MixingItem, TheSettingsChooseHowManyMassesAndHowTheirSharesAreTyped) {
  OceanologyFixture volumes;
  // In this mode the shares are relative parts: 1 1 2 adds up to 4 and is accepted, where the
  // scenario settings refuse a sum of 90. The rows still show the numbers as typed.
  volumes.settings.mixingMode = 1;
  volumes.settings.mixingWaterMassCount = 3;
  volumes.compute(3, 1, {"20 35", "0 35", "10 35", "1 1 2"});
  // About half the -.493776E-06 of equal halves at 20 and 0 degrees: with quarters of those two
  // and a half at 10, the variance of temperature drops from 100 to 50.
  EXPECT_EQ(volumes.results(5),
            (Rows{" 2Q(%)═►    1.0", " 3Q(%)═►    2.0", "═════", "Сжатие при смешении (м^3/кг)    = -.246859E-06",
                  "Уплотнение при смешении (кг/м^3)=   0.260"}));
  EXPECT_EQ(volumes.terminal.bells(), 0);

  // Ten masses need ten lines before the shares, and all ten shares then go on one line.
  OceanologyFixture ten;
  ten.settings.mixingWaterMassCount = 10;
  std::vector<std::string> lines(10, "0 35");
  // One warm mass among nine equal ones; with ten identical masses there would be no contraction
  // to show.
  lines[0] = "20 35";
  lines.push_back("10 10 10 10 10 10 10 10 10 10");
  ten.compute(3, 1, lines);
  // The two-digit number takes the place of the blank that stands before a single digit, as in "
  // 2Q(%)".
  EXPECT_EQ(ten.results(4), (Rows{"10Q(%)═►   10.0", "═════", "Сжатие при смешении (м^3/кг)    = -.190164E-06",
                                  "Уплотнение при смешении (кг/м^3)=   0.201"}));
  EXPECT_EQ(ten.terminal.bells(), 0);
}

TEST(MixingItem, PromptsNameTheWaterMass) {
  OceanologyFixture f;
  // One mass is given and the script ends, so the prompt left on the screen is the one for the
  // second.
  f.compute(3, 1, {"20 35"});
  EXPECT_EQ(f.input(), " 2 ВM(T,S)═►");
  // The two letters look alike in either alphabet, so their codes are checked in screen memory.
  // The prompt begins in column 2 with a blank, the digit and a blank, which puts this letter in
  // column 5.
  EXPECT_EQ(f.console.memory().character(4, 23, 5), 0x82);  // Cyrillic В
  EXPECT_EQ(f.console.memory().character(4, 23, 6), 'M');
}

}  // namespace
}  // namespace ondrava::oceanology
