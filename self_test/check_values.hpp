#pragma once

#include <span>

#include "self_test/check_value.hpp"

namespace ondrava::self_test {

// The check values of the seawater library: those UNESCO Technical Paper 44
// (1983) publishes, and those each routine is documented to give.
std::span<const CheckValue> builtInCheckValues();

}  // namespace ondrava::self_test
