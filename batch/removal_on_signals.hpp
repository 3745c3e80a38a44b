#pragma once

#include <string>

namespace ondrava::batch {

// While it lives, an interrupt, a termination or a hang-up removes the file
// before it ends the run as it would have (a signal ignored stays ignored),
// so that a run cut short leaves no partial file. One at a time; the path
// must outlive it.
class RemovalOnSignals {
 public:
  explicit RemovalOnSignals(const std::string& path);
  ~RemovalOnSignals();
  RemovalOnSignals(const RemovalOnSignals&) = delete;
  RemovalOnSignals& operator=(const RemovalOnSignals&) = delete;
};

}  // namespace ondrava::batch
