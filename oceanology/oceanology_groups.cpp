/*
 * Assembles the six groups of the menu, pairing each title with the item table behind it.
 */
#include <array>

#include "oceanology/item_table.hpp"

namespace ondrava::oceanology {
namespace {

constexpr std::array<Item, 1> kMixing = {{
    {menuText("Уплотнение при смешении"), MixingDialogue{}},
}};

}  // namespace

std::span<const Group> oceanologyGroups() {
  // Made on the first call, when the item functions can be asked for their spans, and kept so that
  // the returned span stays valid.
  static const std::array<Group, 6> groups = {{
      {menuText("Геофизика"), geophysicsItems()},
      {menuText("Динамика"), dynamicsItems()},
      {menuText("Перемешивание"), kMixing},
      {menuText("Обработка станций"), stationItems()},
      {menuText("Термодинамика"), thermodynamicsItems()},
      {menuText("Уравнение состояния"), equationOfStateItems()},
  }};
  return groups;
}

}  // namespace ondrava::oceanology
