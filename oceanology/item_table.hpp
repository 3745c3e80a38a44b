#pragma once

#include <array>
#include <span>
#include <string_view>
#include <variant>

#include "oceanology/process_stations.hpp"
#include "seawater/seawater.hpp"
#include "ui/drawing.hpp"
#include "ui/message_lines.hpp"
#include "ui/settings.hpp"

namespace ondrava::oceanology {

// The typed values x1..x4 of a form, in prompt order.
using InputValues = std::array<float, 4>;

// What a computation reads besides its typed values: the settings in force,
// its own menu text, and the state the item's run carries from line to line.
struct ItemContext {
  const ui::Settings& settings;
  const ui::MenuItem& itemText;
  seawater::SalinityFromDensity& salinityFromDensity;
};

// Bit i of SingleValueItem::latitudes: typed value i is a latitude.
inline constexpr unsigned kFirstLatitude = 1u << 0;
inline constexpr unsigned kSecondLatitude = 1u << 1;
inline constexpr unsigned kThirdLatitude = 1u << 2;

// An item that asks for one line of numbers, computes a few result lines
// and asks again until Esc.
struct SingleValueItem {
  std::string_view prompt;  // UTF-8
  int fieldCount;
  ui::ResultLines (*compute)(const InputValues& x, ItemContext& context);
  // Values refused as latitudes beyond the poles (in degrees.minutes).
  unsigned latitudes = 0;
};

// "Уплотнение при смешении": its own steps.
struct MixingDialogue {};

// One of the station runs, file after file.
struct StationRun {
  stations::RunMode mode;
};

using ItemAction = std::variant<SingleValueItem, MixingDialogue, StationRun>;

// One line of an item menu: its text and what Enter does.
struct Item {
  ui::MenuItem text;
  ItemAction action;
};

using ui::menuText;

// A group of the Oceanology menu.
struct Group {
  ui::MenuItem text;
  std::span<const Item> items;
};

// The six groups, in menu order.
std::span<const Group> oceanologyGroups();

// The items of each group, in menu order.
std::span<const Item> geophysicsItems();
std::span<const Item> dynamicsItems();
std::span<const Item> stationItems();
std::span<const Item> thermodynamicsItems();
std::span<const Item> equationOfStateItems();

}  // namespace ondrava::oceanology
