/*
 * Maps a run mode to its table shape, its grid file names and its processor, and tells whether its
 * stations may be computed apart. The functions share no state and each decides from the mode by
 * itself, so a new mode has to be entered in each of them. A mode left out of a choice gets the
 * shape, files or processor of table I.
 */
#include "stations/station_processors.hpp"

#include "stations/grid_writer.hpp"
#include "stations/table_one.hpp"
#include "stations/table_two.hpp"
#include "stations/winter_convection.hpp"

namespace ondrava::stations {

const TableShape& tableShape(RunMode mode) {
  // Without a default label, a compiler that checks enum switches can report a mode missing here.
  switch (mode) {
    case RunMode::tableII:
      return kTableTwoShape;
    case RunMode::winterConvection:
      return kWinterConvectionShape;
    case RunMode::tableI:
      break;
  }
  return kTableOneShape;
}

std::vector<std::string> gridFileNames(RunMode mode, std::string_view inputName) {
  const GridFileNumbers numbers = mode == RunMode::tableII            ? kTableTwoGridFiles
                                  : mode == RunMode::winterConvection ? kConvectionGridFiles
                                                                      : kTableOneGridFiles;
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(numbers.count));
  // The numbers run on from the first: a first of 3 and a count of 2 give files 3 and 4.
  for (int i = 0; i < numbers.count; ++i) names.push_back(gridFileName(inputName, numbers.first + i));
  return names;
}

bool computedApart(RunMode mode) { return mode != RunMode::winterConvection; }

std::unique_ptr<StationProcessor> makeStationProcessor(RunMode mode, const ProcessingOptions& options,
                                                       TableOutputs outputs) {
  switch (mode) {
    case RunMode::tableII:
      return std::make_unique<TableTwoProcessor>(options, std::move(outputs));
    case RunMode::winterConvection:
      return std::make_unique<WinterConvectionProcessor>(options, std::move(outputs));
    case RunMode::tableI:
      break;
  }
  return std::make_unique<TableOneProcessor>(options, std::move(outputs));
}

}  // namespace ondrava::stations
