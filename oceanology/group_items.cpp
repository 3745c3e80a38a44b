/*
 * Finds the definition behind a group and item number of the menu, giving null for positions that
 * are not single-value items.
 */
#include "oceanology/group_items.hpp"

#include "oceanology/item_lists.hpp"

namespace ondrava::oceanology {

const SingleValueItem* findSingleValueItem(int group, int item) {
  std::span<const SingleValueItem> items;
  int first = 1;  // the menu number of the group's first single-value item
  switch (group) {
    case kGeophysics:
      items = geophysicsItems();
      break;
    case kDynamics:
      items = dynamicsItems();
      break;
    case kStations:
      items = stationToolItems();
      // Item 1 of this group is not a single-value item, so item 2 is index 0 and item 4 is index
      // 2.
      first = 2;
      break;
    case kThermodynamics:
      items = thermodynamicsItems();
      break;
    case kEquationOfState:
      items = equationOfStateItems();
      break;
    default:
      return nullptr;
  }
  const int index = item - first;
  if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
  return &items[index];
}

}  // namespace ondrava::oceanology
