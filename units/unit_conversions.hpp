#pragma once

#include <span>
#include <string_view>

#include "ui/drawing.hpp"

namespace ondrava::units {

// One directed conversion of a group.
struct UnitConversion {
  ui::MenuItem text;
  std::string_view prompt;  // UTF-8; it also labels the typed value
  std::string_view targetLabel;
  float (*rule)(float x);
};

// The five quantities, in menu order.
std::span<const ui::MenuItem> unitGroups();

// The conversions of group 1..5; none for any other number.
std::span<const UnitConversion> loadUnitItems(int group);

}  // namespace ondrava::units
