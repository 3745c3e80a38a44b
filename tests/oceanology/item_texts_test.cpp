/*
 * Checks the table returned by oceanologyGroups: the order and size of its groups, the bytes of
 * special characters, and the action held by selected items. Each item carries a variant, so the
 * tests tell kinds of item apart by the alternative it holds. Subscripts count from zero here, so
 * groups[5] is the sixth group.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "oceanology/item_table.hpp"
#include "text/cp866.hpp"

namespace ondrava::oceanology {
namespace {

TEST(OceanologyItems, GroupsInMenuOrderWithTheirItemCounts) {
  const std::vector<std::string> names = {"Геофизика",         "Динамика",      "Перемешивание",
                                          "Обработка станций", "Термодинамика", "Уравнение состояния"};
  const std::vector<std::size_t> counts = {5, 3, 1, 6, 6, 16};
  const auto groups = oceanologyGroups();
  // Has to stop the test on a mismatch, because names and counts are indexed by the same g below.
  ASSERT_EQ(groups.size(), names.size());
  int singleValue = 0;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    EXPECT_EQ(groups[g].text.trimmed(), text::toCp866(names[g]));
    EXPECT_EQ(groups[g].items.size(), counts[g]) << names[g];
    // holds_alternative gives a bool, which adds 1 for a single-value item and 0 for another kind.
    for (const Item& item : groups[g].items) singleValue += std::holds_alternative<SingleValueItem>(item.action);
  }
  EXPECT_EQ(singleValue, 33);
}

TEST(OceanologyItems, TheBytesOfTheSpecialCharacters) {
  const auto groups = oceanologyGroups();
  EXPECT_EQ(groups[4].items[0].text.trimmed(),
            "\x80\xA4\xA8\xA0\xA1\xA0\xE2. \xA3\xE0\xA0\xA4\xA8\xA5\xAD\xE2 T\xF8"
            "C");
  const auto equationOfState = groups[5].items;
  EXPECT_EQ(equationOfState[0].text.trimmed().substr(10, 2), "\xCD\x10");
  EXPECT_EQ(equationOfState[8].text.trimmed().substr(0, 4), "S \x11\xCD");
  for (const int i : {14, 15, 16}) EXPECT_EQ(equationOfState[i - 1].text.length(), 24u) << i;  // and one blank
  EXPECT_EQ(text::toCp866(std::get<SingleValueItem>(equationOfState[4].action).prompt), "P,T,S\xCD\x10");
}

// std::get throws if an item holds another alternative, so these lines check the kind of action as
// well as its mode.
TEST(OceanologyItems, TheStationGroupRunsThreeModes) {
  const auto stations = oceanologyGroups()[3].items;
  EXPECT_EQ(std::get<StationRun>(stations[0].action).mode, stations::RunMode::winterConvection);
  EXPECT_EQ(std::get<StationRun>(stations[4].action).mode, stations::RunMode::tableI);
  EXPECT_EQ(std::get<StationRun>(stations[5].action).mode, stations::RunMode::tableII);
}

}  // namespace
}  // namespace ondrava::oceanology
