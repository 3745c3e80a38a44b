#pragma once

#include <utility>

#include "stations/station_processor.hpp"
#include "stations/table_lines.hpp"

namespace ondrava::stations {

// What turns one station into its lines, given the run's choices and outputs.
using StationOperation = Processed (*)(const ProcessingOptions& options, const StationSession& session,
                                       StationTable& table, const TableOutputs& outputs);

// The processor of a run whose tables keep nothing from one station to the
// next: the operation with the run's choices and outputs bound.
template <StationOperation operation>
class OperationProcessor final : public StationProcessor {
 public:
  OperationProcessor(const ProcessingOptions& options, TableOutputs outputs)
      : options_(options), outputs_(std::move(outputs)) {}

  Processed process(const StationSession& session, StationTable& table) override {
    return operation(options_, session, table, outputs_);
  }

 private:
  ProcessingOptions options_;
  TableOutputs outputs_;
};

}  // namespace ondrava::stations
