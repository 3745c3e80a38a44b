#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace ondrava::seawater {

// Coefficient tables are stored in single precision, lowest power first; the
// sums are carried in double.
template <std::size_t N>
using Coefficients = std::array<float, N>;

namespace detail {

template <std::size_t N, std::size_t... K>
constexpr double nested(const Coefficients<N>& c, double x, std::index_sequence<K...>) {
  double sum = c[N - 1];
  ((sum = sum * x + c[N - 2 - K]), ...);
  return sum;
}

}  // namespace detail

// c[0] + c[1]·x + ... + c[N-1]·x^(N-1), in nested form. Unrolled at compile
// time: these sums are the inner loop of every station.
template <std::size_t N>
constexpr double polynomial(const Coefficients<N>& c, double x) {
  return detail::nested(c, x, std::make_index_sequence<N - 1>{});
}

// The coefficients of the derivative: k·c[k], each rounded to single precision.
template <std::size_t N>
constexpr Coefficients<N - 1> derivative(const Coefficients<N>& c) {
  Coefficients<N - 1> d{};
  for (std::size_t k = 1; k < N; ++k) d[k - 1] = static_cast<float>(static_cast<double>(k) * c[k]);
  return d;
}

// Every coefficient multiplied by a factor and rounded to single precision.
template <std::size_t N>
constexpr Coefficients<N> scaled(const Coefficients<N>& c, double factor) {
  Coefficients<N> s{};
  for (std::size_t k = 0; k < N; ++k) s[k] = static_cast<float>(factor * c[k]);
  return s;
}

}  // namespace ondrava::seawater
