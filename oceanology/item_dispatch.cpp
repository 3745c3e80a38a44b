#include "oceanology/item_dispatch.hpp"

#include "oceanology/group_items.hpp"
#include "oceanology/item_lists.hpp"
#include "oceanology/mixing_item.hpp"
#include "stations/process_stations.hpp"

namespace ondrava::oceanology {
namespace {

// Station processing runs file after file until one of its prompts is left
// with Esc.
void runStationItem(ui::Screen& screen, int mode) {
  while (stations::processStations(screen, mode) != stations::kRunEscaped) {
  }
}

}  // namespace

void runOceanologyItem(ui::Screen& screen, int group, int item, const ui::MenuItem& itemText) {
  if (group == kMixing) {
    runMixingItem(screen);
    return;
  }
  if (group == kStations && item == 1) return runStationItem(screen, stations::kWinterConvection);
  if (group == kStations && item == 5) return runStationItem(screen, stations::kTableI);
  if (group == kStations && item == 6) return runStationItem(screen, stations::kTableII);
  if (const SingleValueItem* definition = findSingleValueItem(group, item)) {
    runSingleValueItem(screen, *definition, itemText);
  }
}

}  // namespace ondrava::oceanology
