#pragma once

#include <span>

#include "oceanology/single_value_item.hpp"

namespace ondrava::oceanology {

// The single-value items of each group, in menu order.
std::span<const SingleValueItem> geophysicsItems();       // group 1, items 1-5
std::span<const SingleValueItem> dynamicsItems();         // group 2, items 1-3
std::span<const SingleValueItem> stationToolItems();      // group 4, items 2-4
std::span<const SingleValueItem> thermodynamicsItems();   // group 5, items 1-6
std::span<const SingleValueItem> equationOfStateItems();  // group 6, items 1-16

// The definition of a single-value item, or null for the other items.
const SingleValueItem* findSingleValueItem(int group, int item);

}  // namespace ondrava::oceanology
