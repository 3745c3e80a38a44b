/*
 * Supplies the station tests with input texts, outputs kept in memory, and loops that drive a
 * reader to its end. A text goes through makeStationReader into a session and a table, which are
 * overwritten from station to station. The loops therefore either process a station or copy it
 * before they read the next. Streams and partner texts are locals that outlive the reader using
 * them.
 */
#pragma once

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "stations/station_processor.hpp"
#include "stations/station_reader.hpp"
#include "stations/station_run.hpp"
#include "stations/table_lines.hpp"

namespace ondrava::stations {

// A fixture of tests/data/stations.
inline std::string stationData(const std::string& name) {
  // Without the variable the path is relative, so the tests must then run from the directory that
  // holds tests/data.
  const char* root = std::getenv("ONDRAVA_TEST_DATA");
  return std::string(root != nullptr ? root : "tests/data") + "/stations/" + name;
}

inline std::string readFile(const std::string& path) {
  // Binary mode keeps \r\n as it stands in the file. A file that cannot be opened gives an empty
  // text and no error, so a wrong name shows up as missing stations.
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// A CSV cast of a CTD at one position, at every decibar from the surface to
// `deepest`: a thermocline over cold deep water, salinity falling a little.
inline std::string ctdCast(int deepest) {
  std::string cast = "Latitude,Longitude,PRES,TEMP,PSAL\n";
  for (int p = 0; p <= deepest; ++p) {
    // This gives 18 °C at the surface, 10 at 200 dbar and about 4.7 at 1000, steep above and flat
    // below.
    const double temperature = 2.0 + 16.0 / (1.0 + p / 200.0);
    cast += "60.5,-20.25," + std::to_string(p) + "," + std::to_string(temperature) + "," +
            std::to_string(35.2 - p * 0.0001) + "\n";
  }
  return cast;
}

// A table's lines in memory; the write of line failAfter + 1 fails.
struct LinesOutput final : LineOutput {
  bool writeLine(std::string_view line) override {
    // The line is kept before the answer is given, so a refused line is in `lines` too. With
    // failAfter = 2 the third call stores its line and returns false, as do the calls after it.
    lines.emplace_back(line);
    return lines.size() <= failAfter;
  }
  std::vector<std::string> lines;
  std::size_t failAfter = 1u << 30;
};

// Grid files in memory, by name.
struct MemoryGrids final : GridFiles {
  bool appendLine(std::string_view fileName, std::string_view line) override {
    files[std::string(fileName)].emplace_back(line);
    return true;
  }
  std::map<std::string, std::vector<std::string>> files;
};

// The grid files of every station of two paired-grid fixtures through a
// processor of the paired grids.
template <typename Processor>
MemoryGrids processPairedGrids(const std::string& first, const std::string& second, const std::string& inputName) {
  std::istringstream input(readFile(stationData(first)));
  const std::string partners = readFile(stationData(second));
  // The lambda refers to `partners`, which must live as long as the reader. Each call opens a
  // fresh stream, so the partners can be searched again from their start.
  auto reader = makeStationReader(StationLayout::pairedGrids, input, [&partners]() -> std::unique_ptr<std::istream> {
    return std::make_unique<std::istringstream>(partners);
  });
  StationSession session;
  StationTable table(500);
  MemoryGrids grids;
  ProcessingOptions options;
  options.layout = StationLayout::pairedGrids;
  // There is no output for table lines here, only the grids.
  Processor processor(options, {nullptr, &grids, inputName});
  for (;;) {
    const ReadResult read = reader->read(session, table);
    // A station that cannot be processed ends the loop, and the grids written so far are returned.
    if (read.outcome == ReadOutcome::station && processor.process(session, table) != ProcessResult::done) break;
    // Both tests of the end are needed: the last station may arrive as an ordinary station with
    // the input already used up, or the end may be found only by a further read. Skipped stations
    // fall through to the next turn.
    if (read.outcome == ReadOutcome::failure || read.outcome == ReadOutcome::endOfFile || reader->atEnd()) break;
  }
  return grids;
}

// Which stations a run reported, by number.
struct RecordedProgress final : RunProgress {
  void stationRead(const StationHeader&) override {}
  void stationProcessed(const StationHeader& header) override { processed.push_back(header.number); }
  void stationNotProcessable(const StationHeader& header) override { notProcessable.push_back(header.number); }
  void stationPassedOver(const StationHeader& header, Lacking) override { passedOver.push_back(header.number); }
  std::vector<int> processed, notProcessable, passedOver;
};

// A whole run of a free-form text through a processor.
inline RunResult runFreeForm(const std::string& text, StationProcessor& processor, RecordedProgress& progress) {
  std::istringstream input(text);
  // This layout has no second file, so the function that would open one is left empty.
  auto reader = makeStationReader(StationLayout::freeForm, input, {});
  StationSession session;
  StationTable table(500);
  return runStations(*reader, processor, session, table, progress);
}

// A level copied out of the table, with `first` taken from the depth column. The comparison is
// exact, so expected values must be written as the floats the reader yields.
struct Level {
  float first, temperature, salinity;
  bool operator==(const Level&) const = default;
};

// The defaulted comparison covers the position and the levels, all exactly. Where a position may
// be rounded, compare the fields one by one.
struct ReadStation {
  int number;
  float latitude, longitude;
  std::vector<Level> levels;
  bool operator==(const ReadStation&) const = default;
};

// Every station of a reader, and how the reading ended.
struct ReadAll {
  std::vector<ReadStation> stations;
  std::vector<std::string> sources;
  std::vector<ProfileIdentity> identities;
  ReadResult last;
  int skipped = 0;
  std::vector<int> withoutLevels, withoutPosition;  // profiles passed over
};

// Reads until a failure or the end and keeps what was read before it, so a test can check the good
// stations ahead of a bad one. `last` is the outcome of the final read, which may be a station.
inline ReadAll readAll(StationReader& reader, int maxLevels = 500) {
  StationSession session;
  StationTable table(maxLevels);
  ReadAll all;
  for (;;) {
    all.last = reader.read(session, table);
    if (all.last.outcome == ReadOutcome::skipped) ++all.skipped;
    // The session's header has the number even of a profile that is passed over. Whatever is
    // lacking other than levels is filed under the position.
    if (all.last.outcome == ReadOutcome::passedOver) {
      (all.last.lacking == Lacking::levels ? all.withoutLevels : all.withoutPosition).push_back(session.header.number);
    }
    if (all.last.outcome == ReadOutcome::station) {
      ReadStation station{session.header.number, session.header.latitude, session.header.longitude, {}};
      // Levels count from 1 in the table, but from 0 in the copied vector.
      for (int k = 1; k <= session.header.levelCount; ++k) {
        station.levels.push_back({table.at(LevelColumn::depth, k), table.at(LevelColumn::temperature, k),
                                  table.at(LevelColumn::salinity, k)});
      }
      all.stations.push_back(station);
      all.sources.push_back(session.source);
      all.identities.push_back(session.identity);
    }
    if (all.last.outcome == ReadOutcome::failure || all.last.outcome == ReadOutcome::endOfFile || reader.atEnd()) {
      return all;
    }
  }
}

// Every station of a text in a layout.
inline ReadAll readAll(StationLayout layout, const std::string& text, const std::string& second = "",
                       int maxLevels = 500) {
  std::istringstream input(text);
  // `second` is held by reference. Even the default argument lives until this call returns, and
  // the reader is gone by then.
  auto reader = makeStationReader(layout, input, [&second]() -> std::unique_ptr<std::istream> {
    return std::make_unique<std::istringstream>(second);
  });
  return readAll(*reader, maxLevels);
}

}  // namespace ondrava::stations
