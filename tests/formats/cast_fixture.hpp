#pragma once

#include <utility>

#include "formats/cast_reader.hpp"
#include "tests/stations/station_fixture.hpp"

namespace ondrava::formats {

// The opening of a reader of casts and, where it opened, every station it reads.
struct Opened {
  CastOpening opening;
  stations::ReadAll all;
};

inline Opened readAllOf(CastOpening opening) {
  Opened opened{std::move(opening), {}};
  if (opened.opening.reader) opened.all = stations::readAll(*opened.opening.reader);
  return opened;
}

}  // namespace ondrava::formats
