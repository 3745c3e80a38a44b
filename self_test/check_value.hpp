#pragma once

#include <optional>
#include <string_view>

namespace ondrava::self_test {

// How a source prints a value, which fixes its last digit.
enum class Notation {
  fixed,     // digits after the point
  exponent,  // significant digits, 0.ddddE+xx
  whole,     // an exact whole number, such as a count of iterations
};

// A value as a source publishes it.
struct PublishedValue {
  double value;
  Notation notation;
  int digits;  // decimals (fixed) or significant digits (exponent); 0 for whole
  // The tolerance of the check where one is set: the source's own, or a
  // tighter one the library is held to; otherwise half a unit of the last
  // published digit.
  std::optional<double> statedTolerance;

  constexpr PublishedValue within(double tolerance) const {
    PublishedValue stated = *this;
    stated.statedTolerance = tolerance;
    return stated;
  }
};

constexpr PublishedValue fixed(double value, int decimals) { return {value, Notation::fixed, decimals, {}}; }
constexpr PublishedValue significant(double value, int digits) { return {value, Notation::exponent, digits, {}}; }
constexpr PublishedValue whole(int value) { return {static_cast<double>(value), Notation::whole, 0, {}}; }

// One published value of the seawater library and the way to compute it.
struct CheckValue {
  std::string_view quantity;  // short English name, with the unit
  std::string_view inputs;    // the arguments, with their units
  PublishedValue published;
  double (*compute)();
};

}  // namespace ondrava::self_test
