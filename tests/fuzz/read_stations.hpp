#pragma once

// Station after station from a reader of any bytes, as the fuzz targets of
// the whole-file readers run them: until a failure, the end, or `most`.
#include "stations/station_reader.hpp"

namespace ondrava::fuzz {

inline void readStations(stations::StationReader& reader, int most) {
  stations::StationSession session;
  stations::StationTable table(8);  // small, so that long stations meet its end
  for (int station = 0; station < most; ++station) {
    const stations::ReadResult read = reader.read(session, table);
    if (read.outcome == stations::ReadOutcome::failure || read.outcome == stations::ReadOutcome::endOfFile) break;
  }
}

}  // namespace ondrava::fuzz
