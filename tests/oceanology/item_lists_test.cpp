/*
 * Compares the menu texts, prompts and field counts of the six item groups with a table written in
 * UTF-8. The first test walks group numbers 1 to 6, fills a list through loadOceanologyItems and
 * asks findSingleValueItem for the prompt behind each entry. The others pin raw code page 866
 * bytes and pass numbers outside the menu. Groups and items count from one in the calls but from
 * zero in the containers, hence the - 1 in the subscripts.
 */
#include "oceanology/item_lists.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oceanology/group_items.hpp"
#include "text/cp866.hpp"

namespace ondrava::oceanology {
namespace {

struct Item {
  std::string text;
  std::string prompt;  // empty: not a single-value item
  // Zero goes with an empty prompt; otherwise the number of values typed on the one input line, as
  // 4 for "T,t,Tw,Vol═►".
  int fields;
};

const std::vector<std::vector<Item>> kExpected = {
    {{"Инерционный период", "Широта═►", 1},
     {"Параметр Кориолиса", "Широта═►", 1},
     {"Параметр Россби", "Fi═►", 1},
     {"Ускорение силы тяжести", "Fi,P═►", 2},
     {"Центробежная сила Земли", "Fi═►", 1}},
    {{"Баротр.радиус деформации", "Fi,Z═►", 2},
     {"Глубина Экмана", "Fi,Av═►", 2},
     {"Ск. длинных гравит. волн", "Fi, Z═►", 2}},
    {{"Уплотнение при смешении", "", 0}},
    {{"ЗВЦ (морские воды)", "", 0},
     {"Расст. между станциями", "Коорд. 1 и 2 ст.═►", 4},
     {"Редукц. поправка ТГ", "T,t,Tw,Vol═►", 4},
     {"Редукц. поправка ТМ", "T,t,Vol═►", 3},
     {"Обработка станций (I)", "", 0},
     {"Обработка станций (II)", "", 0}},
    {{"Адиабат. градиент T°C", "P,T,S═►", 3},
     {"Потенциальная темп-ра", "P,T,S,Pr═►", 4},
     {"Скорость звука", "P,T,S═►", 3},
     {"Теплоемкость", "P,T,S═►", 3},
     {"T°C замерзания", "P,S═►", 2},
     {"T°C наиб. плотности", "P,S═►", 2}},
    {{"Аном.плот.═►ус.уд.объем", "Аномалия плотности═►", 1},
     {"Глубина  ═► давление", "P,Fi═►", 2},
     {"Давление ═► глубина", "Z,Fi═►", 2},
     {"Изотерм. сжимаемость", "P,T,S═►", 3},
     {"Плотность", "P,T,S═►", 3},
     {"Производные плотности", "P,T,S═►", 3},
     {"Производные уд. объема", "P,T,S═►", 3},
     {"Соленостное сжатие", "P,T,S═►", 3},
     {"S ◄═ T°C и плотность", "P,T,Плотность═►", 3},
     {"T°C ◄═ S и плотность", "P,S,Плотность═►", 3},
     {"Термическое расширение", "P,T,S═►", 3},
     {"Термохалин. производная", "P,T,S═►", 3},
     {"Удельный объем", "P,T,S═►", 3},
     {"Уд. объем►усл. уд. объем", "Уд. объем (м^3/кг)═►", 1},
     {"Ус. уд.объем►аном. плот.", "Условный уд. объем═►", 1},
     {"Электропров. в соленость", "P,T,Cond═►", 3}},
};

TEST(OceanologyItems, EveryGroupItemTextPromptAndFieldCount) {
  const char* groups[] = {"Геофизика",         "Динамика",      "Перемешивание",
                          "Обработка станций", "Термодинамика", "Уравнение состояния"};
  ASSERT_EQ(groupTexts().size(), 6u);
  int total = 0;
  for (int g = 1; g <= 6; ++g) {
    EXPECT_EQ(groupTexts()[g - 1].trimmed(), text::toCp866(groups[g - 1]));
    ItemList items;
    int count = -1;
    loadOceanologyItems(g, items, count);
    const auto& expected = kExpected[g - 1];
    // Stops the test on a mismatch, since the loop below indexes expected up to count.
    ASSERT_EQ(count, static_cast<int>(expected.size())) << "group " << g;
    for (int i = 1; i <= count; ++i) {
      const Item& e = expected[i - 1];
      // The padding is counted after conversion, because a Cyrillic letter takes two bytes in
      // UTF-8 but one in code page 866. "Плотность" has 9 characters and gets 16 blanks. An
      // expected text over 25 characters would wrap the unsigned subtraction and make std::string
      // throw.
      EXPECT_EQ(items[i - 1].full(), text::toCp866(e.text) + std::string(25 - text::toCp866(e.text).size(), ' '))
          << e.text;
      const SingleValueItem* item = findSingleValueItem(g, i);
      if (e.prompt.empty()) {
        EXPECT_EQ(item, nullptr) << e.text;
        continue;
      }
      ASSERT_NE(item, nullptr) << e.text;
      EXPECT_EQ(text::toCp866(item->prompt), text::toCp866(e.prompt)) << e.text;
      EXPECT_EQ(item->fieldCount, e.fields) << e.text;
      ++total;
    }
  }
  // By group 5 + 3 + 0 + 3 + 6 + 16; the items with an empty prompt were skipped above.
  EXPECT_EQ(total, 33);
}

TEST(OceanologyItems, TheBytesOfTheSpecialCharacters) {
  ItemList items;
  int count = 0;
  loadOceanologyItems(kThermodynamics, items, count);
  // The literal is split before C because C is a hex digit and would otherwise be read as part of
  // the \xF8 escape.
  EXPECT_EQ(items[0].trimmed(),
            "\x80\xA4\xA8\xA0\xA1\xA0\xE2. \xA3\xE0\xA0\xA4\xA8\xA5\xAD\xE2 T\xF8"
            "C");
  loadOceanologyItems(kEquationOfState, items, count);
  // "Аном.плот." fills positions 0 to 9, so the two bytes of "═►" start at 10.
  EXPECT_EQ(items[0].trimmed().substr(10, 2), "\xCD\x10");
  EXPECT_EQ(items[8].trimmed().substr(0, 4), "S \x11\xCD");
  for (const int i : {14, 15, 16}) EXPECT_EQ(items[i - 1].length(), 24u) << i;  // and one trailing blank
  EXPECT_EQ(text::toCp866(findSingleValueItem(kEquationOfState, 5)->prompt), "P,T,S\xCD\x10");
}

// 0 and 7 lie just outside the groups 1 to 6. The count of 7 and the text "kept" are marks that a
// load would overwrite.
TEST(OceanologyItems, AGroupOutsideTheMenuLeavesTheListAlone) {
  ItemList items;
  items[0] = ui::MenuItem("kept");
  int count = 7;
  loadOceanologyItems(0, items, count);
  loadOceanologyItems(7, items, count);
  EXPECT_EQ(count, 7);
  EXPECT_EQ(items[0].trimmed(), "kept");
  EXPECT_EQ(findSingleValueItem(7, 1), nullptr);
  // Geophysics has five items, so 6 is the first number past its end.
  EXPECT_EQ(findSingleValueItem(kGeophysics, 6), nullptr);
}

}  // namespace
}  // namespace ondrava::oceanology
