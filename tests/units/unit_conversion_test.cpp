/*
 * Plays key scripts through the unit conversion menus and compares the resulting screen, text for
 * text. A script picks a quantity, then a conversion, then types a value into a form that prints
 * the source and target lines and asks again. One test walks a table of conversions; the others
 * cover menu positions, function keys and the journal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/menu_fixture.hpp"
#include "units/unit_conversion_menu.hpp"

namespace ondrava::units {
namespace {

using namespace testing::keys;

struct UnitsFixture : testing::MenuFixture {
  // Queues both menu choices before the menu runs, so it must come before run() and before the
  // typed value.
  void open(int group, int item) {
    choose(group);
    choose(item);
  }
  // The result is true when the script's Escapes leave the menu, and false when the keys run out
  // while it still waits for input.
  bool run() {
    return runs([this] { unitConversionMenu(screen); });
  }
};

TEST(UnitConversion, EveryConversionInItsGroup) {
  struct Conversion {
    int group, item;
    const char* title;
    const char* text;
    const char* typed;
    const char* source;
    const char* target;
  };
  // Results carry eight significant digits, so 100 prints as 100.00000. Zero and small values such
  // as 0.0014 take an exponent, here 0.14000000E-02.
  const Conversion conversions[] = {
      {1, 1, "Длина", "Метры  ═► мили", "1852", "Метры═►  1852.0000", "Мили═►  1.0000000"},
      {1, 2, "Длина", "Мили   ═► метры", "1", "Мили═►  1.0000000", "Метры═►  1852.0000"},
      {2, 1, "Скорость", "Км/час ═► узлы", "100", "Км/час═►  100.00000", "Узлы═►  53.995682"},
      // 0.2777777 in single precision, both ways.
      {2, 2, "Скорость", "Км/час ═► м/с", "100", "Км/час═►  100.00000", "М/с═►  27.777771"},
      {2, 3, "Скорость", "М/с    ═► км/час", "10", "М/с═►  10.000000", "Км/час═►  36.000011"},
      {2, 4, "Скорость", "Узлы   ═► км/час", "10", "Узлы═►  10.000000", "Км/час═►  18.520000"},
      {3, 1, "Температура", "T°C ═► T°F", "100", "T°C═►  100.00000", "T°F═►  212.00000"},
      // 273.15 is 273.149994 in single precision.
      {3, 2, "Температура", "T°C ═► T°K", "0", "T°C═► 0.00000000E+00", "T°K═►  273.14999"},
      {3, 3, "Температура", "T°F ═► T°C", "212", "T°F═►  212.00000", "T°C═►  99.999992"},
      {3, 3, "Температура", "T°F ═► T°C", "32", "T°F═►  32.000000", "T°C═► 0.00000000E+00"},
      {3, 4, "Температура", "T°K ═► T°C", "300", "T°K═►  300.00000", "T°C═►  26.850006"},
      {4, 1, "Тепло", "Ватт/(м*K)═►Кал/(г*K*см)", "1", "Ватт/(м*K)═►  1.0000000", "Кал/(г*K*см)═► 0.23884589E-02"},
      {4, 2, "Тепло", "Дж/(кг*K) ═► Кал/(г*K)", "4186.8", "Дж/(кг*K)═►  4186.7998", "Кал/(г*K)═►  1.0000000"},
      {4, 3, "Тепло", "Кал/(г*K) ═► Дж/(кг*K)", "1", "Кал/(г*K)═►  1.0000000", "Дж/(кг*K)═►  4186.7998"},
      {4, 4, "Тепло", "Кал/(г*K*см)═►Ватт/(м*K)", "0.0014", "Кал/(г*K*см)═► 0.14000000E-02", "Ватт/(м*K)═► 0.58615196"},
      // 572.9578 is 572.957825 in single precision.
      {5, 1, "Частота", "Рад/сек ═► цикл/час", "1", "Рад/сек═►  1.0000000", "Цикл/час═►  572.95782"},
      {5, 2, "Частота", "Цикл/час ═► рад/сек", "1", "Цикл/час═►  1.0000000", "Рад/сек═► 0.17453291E-02"},
  };
  for (const auto& c : conversions) {
    // A new fixture for each row keeps output and menu positions of one conversion from reaching
    // the next.
    UnitsFixture f;
    f.open(c.group, c.item);
    f.terminal.type(c.typed);
    f.terminal.pressKey(kEnter);
    EXPECT_FALSE(f.run());
    // The bars on both sides make the match cover the whole title, not part of a longer one; its
    // column depends on its length, hence the search.
    const std::string title = std::string("═") + c.title + "═";
    EXPECT_NE(f.row(2, 1, 28).find(title), std::string::npos) << c.text;
    // Item 1 is on screen row 3, so item n is on row 2 + n.
    EXPECT_EQ(f.row(2 + c.item, 2, 27), c.text);
    EXPECT_TRUE(f.highlighted(2 + c.item)) << c.text;
    EXPECT_EQ(f.row(18, 30, 79), "═════") << c.text;
    EXPECT_EQ(f.row(19, 30, 79), c.source) << c.text;
    EXPECT_EQ(f.row(20, 30, 79), c.target) << c.text;
    // The form asks again, its prompt the label of the typed value.
    const std::string source = c.source;
    // Both find and size count bytes, and these two characters take six in UTF-8. Adding the size
    // keeps the whole arrow: "Метры═►  1852.0000" is cut to "Метры═►".
    const std::string arrow = "═►";
    EXPECT_EQ(f.row(23, 2, 79), source.substr(0, source.find(arrow) + arrow.size())) << c.text;
  }
}

TEST(UnitConversion, TheQuantitiesStartOnTheFirstOnEveryEntry) {
  UnitsFixture f;
  // Opens the third quantity, moves inside its menu, then leaves both menus. The outer highlight
  // is still on the third quantity, screen row 5.
  f.terminal.pressKeys({kDown, kDown, kEnter, kDown, kEscape, kEscape});
  EXPECT_TRUE(f.run());
  EXPECT_EQ(f.row(2, 1, 28), "╔═════Перевод единиц═══════╗");
  const char* groups[] = {"Длина", "Скорость", "Температура", "Тепло", "Частота"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(f.row(3 + i, 2, 27), groups[i]);
  EXPECT_TRUE(f.highlighted(5));
  // One Enter now opens the first quantity, which shows that the earlier position was not kept
  // between runs.
  f.terminal.pressKeys({kEnter});
  EXPECT_FALSE(f.run());
  EXPECT_TRUE(f.highlighted(3));
  EXPECT_EQ(f.row(3, 2, 27), "Метры  ═► мили");
}

TEST(UnitConversion, F1ShowsNothingAndTheFormAsksAgainUntilEscape) {
  UnitsFixture f;
  // F1 is pressed once in each menu and must not disturb the Enter after it. Later, the first
  // Escape leaves the form, F6 is pressed in the conversion menu, and two more Escapes leave the
  // menus.
  f.terminal.pressKeys({kF1, kEnter, kF1, kEnter});
  f.terminal.type("1");
  f.terminal.pressKeys({kEnter, kEscape, kF6, kEscape, kEscape});
  EXPECT_TRUE(f.run());
  EXPECT_EQ(f.row(4, 15, 70).find("╔"), std::string::npos);  // no help window
  EXPECT_EQ(f.row(20, 30, 79), "Мили═► 0.53995679E-03");
  EXPECT_EQ(f.row(23, 2, 79), "");
  EXPECT_EQ(f.hotKeys.calculators, 1);
  // Stops the test here if the count is wrong, since the next lines index the first block.
  ASSERT_EQ(f.journal.blocks.size(), 1u);
  EXPECT_EQ(f.journal.blocks[0].item, "Метры  ═► мили");
  EXPECT_EQ(f.journal.blocks[0].lines, (std::vector<std::string>{"Метры═►  1.0000000", "Мили═► 0.53995679E-03"}));
}

}  // namespace
}  // namespace ondrava::units
