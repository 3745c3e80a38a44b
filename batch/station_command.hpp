#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "batch/batch_messages.hpp"
#include "batch/progress_line.hpp"
#include "formats/station_input.hpp"
#include "seawater/seawater.hpp"
#include "stations/station.hpp"
#include "stations/station_processor.hpp"

namespace ondrava::batch {

// One file of stations through a processor, from the command line. Paths
// are in the locale's encoding; "-" is standard input or output.
struct StationCommand {
  stations::RunMode mode = stations::RunMode::tableI;
  // Needed for the layouts; Argo files give pressures, casts their columns.
  std::optional<stations::DepthOrPressure> depthOrPressure;
  // The layout of a file whose first bytes show no other kind.
  stations::StationLayout layout = stations::StationLayout::freeForm;
  std::optional<formats::InputFormat> format;  // chosen, not recognised
  std::optional<stations::TemperatureScale> scale;
  bool raw = false;
  formats::CastOptions cast;
  std::string input = "-";
  std::string secondFile;  // file II of the paired grids
  std::string output = "-";
  bool csv = false;
  bool netcdf = false;  // a CF netCDF file of profiles; needs an output file
  bool quiet = false;
  seawater::LapseRateFormula lapseRateFormula = seawater::LapseRateFormula::bryden;
  seawater::SoundSpeedFormula soundSpeedFormula = seawater::SoundSpeedFormula::chenMillero;
  std::optional<int> maxLevels;  // --max-levels: the most levels of a station; none: as many as it has
  std::optional<int> threads;    // computing the stations; none: one per CPU available (one for a file under 1 MiB)
  // --max-input-size: the most bytes of an Argo or exchange file from a stream.
  std::uint64_t maxInputSize = formats::kDefaultMaxStreamBytes;
  Language language = Language::english;
};

// The CPUs this process may run on: the threads a command computes on
// unless it says.
int cpusAvailable();

// Runs the command, writing its messages to `messages`; returns the exit
// status. The table of the stations before a read failure is kept; a
// write failure or an interrupt leaves the output file as it was (a table
// file is written beside it and renamed over it at the end). Nothing is
// reported as processed that was not. With a progress line (`messages`
// being its messages()), the stations processed are counted on it instead
// of said one by one, and it is cleared before the closing message.
int runStationCommand(const StationCommand& command, std::ostream& messages, ProgressLine* line = nullptr);

}  // namespace ondrava::batch
