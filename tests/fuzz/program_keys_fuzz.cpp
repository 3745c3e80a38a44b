// The whole program on a scripted terminal, every byte a key or a typed
// line: start-up to Alt+Q through every menu, form, item, the calculator,
// the statistics, the unit conversion and the station dialogue on small
// files in a folder of its own. Never a fault, and always the exit sequence.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "tests/app/program_on_keys.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto run = ondrava::testing::runProgramOnBytes(std::span(data, size));
  if (!run.exited || run.status != 0) std::abort();
  return 0;
}
