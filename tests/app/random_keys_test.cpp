#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/app/program_on_keys.hpp"

namespace ondrava::testing {
namespace {

// Thousands of random keys through every menu, form, item, the calculator,
// the statistics, the unit conversion and the station dialogue: the
// program never crashes or hangs (the sanitizer build runs this too), and
// Alt+Q at the end goes through the exit sequence.
TEST(RandomKeys, NineSeedsOfSixThousandKeys) {
  for (unsigned seed = 1; seed <= 9; ++seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(6000);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random() & 0xFF);
    const KeyRun run = runProgramOnBytes(bytes);
    EXPECT_TRUE(run.exited) << "seed " << seed;
    EXPECT_EQ(run.status, 0) << "seed " << seed;
    EXPECT_LT(run.runs, 100) << "seed " << seed;  // the keys went deep, not out at once
  }
}

}  // namespace
}  // namespace ondrava::testing
