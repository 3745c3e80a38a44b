#pragma once

#include <utility>
#include <vector>

#include "stations/station.hpp"
#include "stations/station_processor.hpp"
#include "stations/table_lines.hpp"

namespace ondrava::plots {

// One station as its tables hold it, a value per level of table I: the
// temperature as read and the potential temperature on the input's
// scale, salinity, pressure and σθ from table I, the buoyancy frequency
// from table II. NaN where a table did not compute a value.
struct PlotStation {
  stations::StationHeader header;
  stations::ProfileIdentity identity;
  std::vector<float> pressure;              // dbar
  std::vector<float> temperature;           // °C
  std::vector<float> potentialTemperature;  // °C
  std::vector<float> salinity;              // psu
  std::vector<float> sigmaTheta;            // kg/m³
  std::vector<float> frequency;             // cycles per hour
};

// Station numbers by ranges, both ends included; none selects every station.
using StationSelection = std::vector<std::pair<int, int>>;
bool selected(const StationSelection& selection, int number);

// The processor of a plot: each selected station through table I and then
// table II, as the station command computes them, their written values kept.
class PlotCollector final : public stations::StationProcessor {
 public:
  // The stations are kept in `kept`, in the order read.
  PlotCollector(const stations::ProcessingOptions& options, const stations::TableNotes& notes,
                StationSelection selection, std::vector<PlotStation>& kept);

  stations::Processed process(const stations::StationSession& session, stations::StationTable& table) override;

 private:
  stations::ProcessingOptions options_;
  stations::TableNotes notes_;
  StationSelection selection_;
  std::vector<PlotStation>& kept_;
  std::vector<float> asRead_;  // the level columns as the reader left them
};

}  // namespace ondrava::plots
