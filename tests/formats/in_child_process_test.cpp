#include "formats/in_child_process.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace ondrava::formats {
namespace {

// A fault of the work ends the child alone, and says how; what the work
// changes stays in the child.
TEST(FaultInChild, SaysHowTheChildEnded) {
  int changed = 0;
  struct Case {
    std::function<void()> work;
    std::string fault;
  };
  const Case cases[] = {
      {[&changed] { changed = 1; }, ""},
      {[] { std::raise(SIGFPE); }, "signal " + std::to_string(SIGFPE) + ", Floating point exception"},
      {[] { std::raise(SIGSEGV); }, "signal " + std::to_string(SIGSEGV) + ", Segmentation fault"},
      {[] { ::_exit(3); }, "exit status 3"},
      {[] { throw std::runtime_error("thrown"); }, "exit status 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(faultInChild(c.work), c.fault);
  EXPECT_EQ(changed, 0);
}

}  // namespace
}  // namespace ondrava::formats
