#pragma once

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "stations/station_reader.hpp"

namespace ondrava::stations {

// A fixture of tests/data/stations.
inline std::string stationData(const std::string& name) {
  const char* root = std::getenv("ONDRAVA_TEST_DATA");
  return std::string(root != nullptr ? root : "tests/data") + "/stations/" + name;
}

inline std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

struct Level {
  float first, temperature, salinity;
  bool operator==(const Level&) const = default;
};

struct ReadStation {
  int number;
  float latitude, longitude;
  std::vector<Level> levels;
  bool operator==(const ReadStation&) const = default;
};

// Every station of a text in a layout, and how the reading ended.
struct ReadAll {
  std::vector<ReadStation> stations;
  ReadResult last;
  int skipped = 0;
};

inline ReadAll readAll(StationLayout layout, const std::string& text, const std::string& second = "",
                       int maxLevels = 500) {
  std::istringstream input(text);
  auto reader = makeStationReader(layout, input, [&second]() -> std::unique_ptr<std::istream> {
    return std::make_unique<std::istringstream>(second);
  });
  StationSession session;
  StationTable table(maxLevels);
  ReadAll all;
  for (;;) {
    all.last = reader->read(session, table);
    if (all.last.outcome == ReadOutcome::skipped) ++all.skipped;
    if (all.last.outcome == ReadOutcome::station) {
      ReadStation station{session.header.number, session.header.latitude, session.header.longitude, {}};
      for (int k = 1; k <= session.header.levelCount; ++k) {
        station.levels.push_back({table.at(2, k), table.at(3, k), table.at(4, k)});
      }
      all.stations.push_back(station);
    }
    if (all.last.outcome == ReadOutcome::failure || all.last.outcome == ReadOutcome::endOfFile || reader->atEnd()) {
      return all;
    }
  }
}

}  // namespace ondrava::stations
