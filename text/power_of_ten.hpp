#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace ondrava::text {

// 10^22 is the largest power of ten a double holds exactly.
inline constexpr int kMaxExactPowerOfTen = 22;

template <typename Number, std::size_t count>
constexpr std::array<Number, count> powersOfTen() {
  std::array<Number, count> powers{};
  powers[0] = 1;
  for (std::size_t k = 1; k < count; ++k) powers[k] = powers[k - 1] * 10;
  return powers;
}

inline constexpr auto kExactPowersOfTen = powersOfTen<double, kMaxExactPowerOfTen + 1>();

// 10^0 .. 10^19, every power of ten a std::uint64_t holds.
inline constexpr auto kIntegerPowersOfTen =
    powersOfTen<std::uint64_t, std::numeric_limits<std::uint64_t>::digits10 + 1>();

// value * 10^exponent for |exponent| <= kMaxExactPowerOfTen, rounded once:
// dividing by an exact power rounds once, unlike multiplying by 1e-k.
constexpr double timesPowerOfTen(double value, int exponent) {
  return exponent >= 0 ? value * kExactPowersOfTen[static_cast<std::size_t>(exponent)]
                       : value / kExactPowersOfTen[static_cast<std::size_t>(-exponent)];
}

}  // namespace ondrava::text
