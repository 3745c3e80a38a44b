#pragma once

#include <span>

#include "self_test/check_value.hpp"

namespace ondrava::self_test {

// The check values of the seawater library: those UNESCO Technical Paper 44
// (1983) publishes, and those each routine is documented to give. The
// self-test prints them all; the library's tests take them topic by topic.
std::span<const CheckValue> builtInCheckValues();

// The parts of the library, each with its share of the check values.
enum class CheckTopic {
  equationOfState,
  densityDerivatives,
  densityInversion,
  thermodynamics,
  pressureAndDepth,  // with the latitudes and gravity
  conductivity,
  geophysics,  // with the distances and the thermometer corrections
  mixing,
};

// The check values of a topic, in the order of the printed table.
std::span<const CheckValue> checkValuesOf(CheckTopic topic);

}  // namespace ondrava::self_test
