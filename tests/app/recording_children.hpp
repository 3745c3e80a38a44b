#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/child_process.hpp"

namespace ondrava::testing {

// Child processes that are only recorded; a command starts when it is in
// `available`, and `whileRunning` stands for what the child does.
class RecordingChildren final : public app::ChildProcesses {
 public:
  bool run(const std::vector<std::string>& argv) override {
    started.push_back(argv);
    for (const auto& name : available) {
      if (name == argv[0]) {
        if (whileRunning) whileRunning();
        return true;
      }
    }
    return false;
  }

  std::vector<std::string> available;
  std::function<void()> whileRunning;
  std::vector<std::vector<std::string>> started;
};

}  // namespace ondrava::testing
