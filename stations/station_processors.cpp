#include "stations/station_processors.hpp"

#include "stations/table_one.hpp"
#include "stations/table_two.hpp"
#include "stations/winter_convection.hpp"

namespace ondrava::stations {

const TableShape& tableShape(RunMode mode) {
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
