#pragma once

#include <array>
#include <span>

#include "ui/drawing.hpp"

namespace ondrava::oceanology {

inline constexpr int kGroupCount = 6;
inline constexpr int kMostItems = 16;

// Groups of the Oceanology menu, in menu order.
enum Group { kGeophysics = 1, kDynamics, kMixing, kStations, kThermodynamics, kEquationOfState };

using ItemList = std::array<ui::MenuItem, kMostItems>;

// The texts of the six groups.
std::span<const ui::MenuItem> groupTexts();

// Fills the item texts of group 1..6 and their count; any other group
// leaves both as they were.
void loadOceanologyItems(int group, ItemList& items, int& count);

}  // namespace ondrava::oceanology
