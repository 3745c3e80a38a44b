/*
 * Runs the loop over the stations: read one, hand it to the processor, count and report the
 * outcome, and repeat until the input ends or something fails. One session and one table serve all
 * stations, so the processor has to take what it needs from them before the next read overwrites
 * them.
 */
#include "stations/station_run.hpp"

namespace ondrava::stations {

RunResult runStations(StationReader& reader, StationProcessor& processor, StationSession& session, StationTable& table,
                      RunProgress& progress) {
  RunResult result;
  for (;;) {
    const ReadResult read = reader.read(session, table);
    switch (read.outcome) {
      case ReadOutcome::failure:
        result.end = RunEnd::readFailure;
        result.read = read;
        return result;
      case ReadOutcome::endOfFile:
        return result;
      case ReadOutcome::skipped:
        break;
      case ReadOutcome::passedOver:
        ++result.passedOver;
        progress.stationPassedOver(session.header, read.lacking);
        break;
      case ReadOutcome::station: {
        progress.stationRead(session.header);
        const Processed processed = processor.process(session, table);
        if (processed == ProcessResult::notProcessable) {
          ++result.notProcessable;
          progress.stationNotProcessable(session.header);
          break;
        }
        if (processed != ProcessResult::done) {
          // Any result but a failed write ends the run as a read failure, placed at the reader's
          // current line.
          result.end = processed == ProcessResult::writeFailed ? RunEnd::writeFailure : RunEnd::readFailure;
          result.read = {ReadOutcome::failure, ReadProblem::unreadable, reader.lineNumber()};
          return result;
        }
        if (processed.written) ++result.stations;
        result.levels += processed.levels;
        progress.stationProcessed(session.header);
        break;
      }
    }
    // Asked after skipped and passed-over stations too, so blank lines at the end of the input do
    // not cause another read.
    if (reader.atEnd()) return result;
  }
}

}  // namespace ondrava::stations
