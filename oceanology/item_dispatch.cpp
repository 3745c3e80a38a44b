/*
 * Runs a chosen menu item by visiting its action with one lambda per kind.
 */
#include "oceanology/item_dispatch.hpp"

#include "oceanology/mixing_item.hpp"
#include "oceanology/single_value_item.hpp"

namespace ondrava::oceanology {
namespace {

// Merges the call operators of several lambdas into one overload set for std::visit. An ItemAction
// alternative without a matching lambda fails to compile.
template <class... Actions>
struct Overloaded : Actions... {
  using Actions::operator()...;
};
template <class... Actions>
Overloaded(Actions...) -> Overloaded<Actions...>;

}  // namespace

void runOceanologyItem(ui::Screen& screen, const Item& item, stations::StationSession& stationSession) {
  std::visit(Overloaded{
                 [&](const SingleValueItem& single) { runSingleValueItem(screen, single, item.text); },
                 [&](const MixingDialogue&) { runMixingItem(screen, item.text); },
                 // Station processing runs file after file until one of its
                 // prompts is left with Esc.
                 [&](const StationRun& run) {
                   // A failed run also counts as finished, so it leads back to the prompts.
                   while (processStations(screen, run.mode, stationSession) != RunStatus::escaped) {
                   }
                 },
             },
             item.action);
}

}  // namespace ondrava::oceanology
