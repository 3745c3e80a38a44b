/*
 * Converts station temperatures between ITS-90 and IPTS-68. The wrapper lets the reader it owns
 * fill the table, then derives the working temperature column from the as-read one, which stays
 * unchanged. The way back divides by the scale factor and then tries the neighbouring floats,
 * because rounding can make the plain quotient miss the value first read.
 */
#include "stations/temperature_scale.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "text/number_format.hpp"

namespace ondrava::stations {
namespace {

class Its90Reader final : public StationReader {
 public:
  explicit Its90Reader(std::unique_ptr<StationReader> reader) : reader_(std::move(reader)) {}

  ReadResult read(StationSession& session, StationTable& table) override {
    const ReadResult result = reader_->read(session, table);
    if (result.outcome == ReadOutcome::station) {
      const auto read = table.column(LevelColumn::temperatureAsRead, session.header.levelCount);
      std::transform(read.begin(), read.end(),
                     table.column(LevelColumn::temperature, session.header.levelCount).begin(), ipts68FromIts90);
    }
    return result;
  }
  bool atEnd() override { return reader_->atEnd(); }
  long lineNumber() const override { return reader_->lineNumber(); }

 private:
  std::unique_ptr<StationReader> reader_;
};

}  // namespace

float its90FromIpts68(float t68) {
  const auto quotient = static_cast<float>(t68 / kIpts68PerIts90);
  // Two floats may go to the same t68: the one written shorter is the one a
  // file gave (8, not 7.9999995).
  float best = quotient;
  std::size_t shortest = std::string::npos;
  // The quotient comes first and a neighbour must be strictly shorter to replace it, so equal
  // lengths keep the quotient. It also stands when no candidate converts back to t68, as with NaN.
  for (const float candidate : {quotient, std::nextafter(quotient, -HUGE_VALF), std::nextafter(quotient, HUGE_VALF)}) {
    if (ipts68FromIts90(candidate) != t68) continue;
    std::string written;
    text::appendShortest(written, candidate);
    if (written.size() < shortest) {
      shortest = written.size();
      best = candidate;
    }
  }
  return best;
}

std::unique_ptr<StationReader> convertingFromIts90(std::unique_ptr<StationReader> reader) {
  return std::make_unique<Its90Reader>(std::move(reader));
}

}  // namespace ondrava::stations
