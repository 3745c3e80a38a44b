#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "formats/station_input.hpp"
#include "stations/station_processor.hpp"
#include "stations/station_run.hpp"
#include "stations/table_lines.hpp"

namespace ondrava::formats {

// The format a run reads: the chosen one (CSV being a .cnv cast or an ODV
// spreadsheet where the first bytes show one), else the kind the first
// bytes show, else the layout. With the options of casts, which choose
// CSV, a file whose first bytes show another kind is that kind, and one
// that shows no cast, whose columns no --columns names, is in the layout:
// so that the options are refused for what the file is. The paired grids
// come with their second file and are never recognised.
InputFormat formatToRead(stations::StationLayout layout, std::optional<InputFormat> chosen, std::string_view head,
                         const CastOptions& cast = {});

// Argo profiles and casts say themselves whether they give depths or
// pressures.
bool givesItsOwnLevels(InputFormat format);

// The grid file of a paired-grid run of this mode that is one of its
// inputs (paths in the locale's encoding), so that the run would append
// to a file it reads; nothing when there is none. gridInputName: file
// II's name in code page 866, which the grid names come from, as the
// returned one is.
std::optional<std::string> gridFileAmongInputs(stations::RunMode mode, std::string_view gridInputName,
                                               std::initializer_list<std::string> inputs);

// What a run does with its opened input.
struct StationRunSetup {
  stations::RunMode mode = stations::RunMode::tableI;
  stations::ProcessingOptions options;    // the formulas; the layout and the levels come from the input
  std::optional<int> maxLevels;           // the most levels of a station; none: as many as it has
  stations::TableLines* lines = nullptr;  // null for the paired grids, which write grid files
  std::string gridInputName;              // file II of the paired grids, code page 866
  // More than one: stations are computed on that many threads, each into
  // buffers of lines made as `lines` are (linesOver), which go to `output`,
  // the output of `lines`, in the input's order. On any number, each
  // station is ended at `output` when it is done (LineOutput::stationEnded).
  int threads = 1;
  std::function<std::unique_ptr<stations::TableLines>(stations::LineOutput& buffer)> linesOver;
  stations::LineOutput* output = nullptr;
  // The processor of the run, made with the options the input completes;
  // empty for the mode's, writing to `lines`.
  std::function<std::unique_ptr<stations::StationProcessor>(const stations::ProcessingOptions&)> processor;
};

struct StationRunOutcome {
  stations::RunResult result;  // its end is outOfMemory when the table could not be had
  int tableLevels = 0;         // the most levels of a station the table allowed
};

// Processes the opened input station by station into a table that grows
// to its longest station (up to the most levels allowed), reusing `table`.
// A table the memory cannot hold ends the run as out of memory.
StationRunOutcome runStationInput(StationInput& input, const StationRunSetup& setup,
                                  std::unique_ptr<stations::StationTable>& table, stations::StationSession& session,
                                  stations::RunProgress& progress);

}  // namespace ondrava::formats
