#include "stations/temperature_scale.hpp"

namespace ondrava::stations {
namespace {

class Its90Reader final : public StationReader {
 public:
  explicit Its90Reader(std::unique_ptr<StationReader> reader) : reader_(std::move(reader)) {}

  ReadResult read(StationSession& session, StationTable& table) override {
    const ReadResult result = reader_->read(session, table);
    if (result.outcome == ReadOutcome::station) {
      for (float& t : table.column(3, session.header.levelCount)) t = ipts68FromIts90(t);
    }
    return result;
  }
  bool atEnd() override { return reader_->atEnd(); }
  long lineNumber() const override { return reader_->lineNumber(); }

 private:
  std::unique_ptr<StationReader> reader_;
};

}  // namespace

std::unique_ptr<StationReader> convertingFromIts90(std::unique_ptr<StationReader> reader) {
  return std::make_unique<Its90Reader>(std::move(reader));
}

}  // namespace ondrava::stations
