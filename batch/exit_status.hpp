#pragma once

namespace ondrava::batch {

// The exit statuses of the command line.
enum ExitStatus : int {
  kProcessed = 0,
  kReadFailure = 1,  // the input could not be opened or read
  kUsageError = 2,
  kWriteFailure = 3,  // the output could not be created or written
};

}  // namespace ondrava::batch
