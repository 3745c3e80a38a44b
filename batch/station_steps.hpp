#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "batch/batch_messages.hpp"
#include "batch/progress_line.hpp"
#include "batch/station_command.hpp"
#include "formats/peeked_input.hpp"
#include "formats/station_input.hpp"
#include "stations/station_run.hpp"
#include "stations/table_lines.hpp"

namespace ondrava::batch {

// The steps every command-line run of a station file shares, so that the
// same input gets the same messages and exit statuses whatever is made of it.

// What a run reports of its stations, as messages.
class MessageProgress final : public stations::RunProgress {
 public:
  // fixedTable: the shape of a fixed-width table written, whose station
  // line may be too narrow for a station; null for CSV and the grids.
  // line: where the stations processed are counted instead of said, each
  // message said above it (`out` is its messages()); null for a line of each.
  MessageProgress(const BatchMessages& say, std::ostream& out, bool quiet, const stations::TableShape* fixedTable,
                  ProgressLine* line = nullptr)
      : say_(say), out_(out), quiet_(quiet), fixedTable_(fixedTable), line_(line) {}
  void stationRead(const stations::StationHeader&) override {}
  void stationProcessed(const stations::StationHeader& header) override;
  void stationNotProcessable(const stations::StationHeader& header) override;
  void stationPassedOver(const stations::StationHeader& header, stations::Lacking lacking) override;

 private:
  void report(const std::string& message);
  void gone(int levels);

  const BatchMessages& say_;
  std::ostream& out_;
  bool quiet_;
  const stations::TableShape* fixedTable_;
  ProgressLine* line_;
};

// The command's input, open in the format it is read in.
struct OpenedStations {
  std::ifstream file;
  std::unique_ptr<formats::PeekedInput> peeked;
  formats::StationInput input;
  std::string gridName;                   // file II of the paired grids as their grid files are named, code page 866
  std::optional<std::uint64_t> fileSize;  // the input's, when it is a regular file
};

// Opens the command's input and its reader. The exit status of a usage or
// read failure, its message written; nothing when the run can go on.
std::optional<int> openStations(const StationCommand& command, const BatchMessages& say, std::ostream& messages,
                                OpenedStations& opened);

// The exit status of a run that ended so, with its closing message;
// `written` names what a write failure failed to write.
int runEndStatus(const StationCommand& command, const BatchMessages& say, std::ostream& messages,
                 const stations::RunResult& result, const stations::StationSession& session, int tableLevels,
                 const std::string& written, int writeError);

}  // namespace ondrava::batch
