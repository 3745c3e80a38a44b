#pragma once

#include <string>
#include <vector>

namespace ondrava::app {

// Starts a program and waits for its end.
class ChildProcesses {
 public:
  virtual ~ChildProcesses() = default;
  // argv[0] is looked up along PATH; no shell is involved. False when the
  // program could not be started.
  virtual bool run(const std::vector<std::string>& argv) = 0;
};

// The real one, on posix_spawnp. While the child runs, the keyboard's
// interrupt and stop signals go to the child alone.
class PosixChildProcesses final : public ChildProcesses {
 public:
  bool run(const std::vector<std::string>& argv) override;
};

}  // namespace ondrava::app
