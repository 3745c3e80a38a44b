#include "formats/station_run_setup.hpp"

#include <algorithm>
#include <new>

#include "stations/station_files.hpp"
#include "stations/station_processors.hpp"

namespace ondrava::formats {

InputFormat formatToRead(stations::StationLayout layout, std::optional<InputFormat> chosen, std::string_view head) {
  if (layout == stations::StationLayout::pairedGrids) return InputFormat::layout3;
  return chosen.value_or(recogniseFormat(head).value_or(inputFormat(layout)));
}

bool givesItsOwnLevels(InputFormat format) { return !layoutOf(format).has_value(); }

StationRunOutcome runStationInput(StationInput& input, const StationRunSetup& setup,
                                  std::unique_ptr<stations::StationTable>& table, stations::StationSession& session,
                                  stations::RunProgress& progress) {
  StationRunOutcome outcome;
  // An Argo file says how many levels a profile holds (often a thousand or
  // more): its table takes them all.
  outcome.tableLevels = std::max(setup.maxLevels, input.levelsPerStation);
  if (!table || table->maxLevels() < outcome.tableLevels) {
    table.reset();
    try {
      table = std::make_unique<stations::StationTable>(outcome.tableLevels);
    } catch (const std::bad_alloc&) {
      outcome.result.end = stations::RunEnd::outOfMemory;
      return outcome;
    }
  }
  stations::ProcessingOptions options = setup.options;
  // Argo profiles and casts fill their tables as the free form does.
  options.layout = layoutOf(input.format).value_or(stations::StationLayout::freeForm);
  options.depthOrPressure = input.given;
  stations::GridFileAppender grids;
  const auto processor =
      stations::makeStationProcessor(setup.mode, options, {setup.lines, &grids, setup.gridInputName});
  outcome.result = stations::runStations(*input.reader, *processor, session, *table, progress);
  return outcome;
}

}  // namespace ondrava::formats
