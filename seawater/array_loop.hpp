#pragma once

#include <cassert>
#include <cstddef>
#include <span>

// The loops of the array routines. On x86-64 each routine's loop is cloned
// for the instruction sets of ONDRAVA_ARRAY_CLONES (a build setting, AVX-512
// and AVX2 by default) beside the portable build, the clone chosen when the
// program loads: the install runs on any x86-64 and packs eight or four
// doubles where it can. The loop body is the formula the scalar routine
// calls, every call in it inlined, as a loop with a call in it does not
// vectorise. The library is built without contraction into fused
// multiply-adds, so every clone gives the bits of the scalar routine. A
// loop is a function of its own, which the public overload calls: clang
// ignores target_clones on a function that is overloaded.
#if defined(__x86_64__) && defined(ONDRAVA_ARRAY_CLONES)
#define ONDRAVA_ARRAY_LOOP __attribute__((target_clones(ONDRAVA_ARRAY_CLONES, "default")))
#else
#define ONDRAVA_ARRAY_LOOP
#endif

namespace ondrava::seawater {

namespace detail {

// Element i of an array argument; a scalar argument serves every element.
[[gnu::always_inline]] inline float element(std::span<const float> values, std::size_t i) { return values[i]; }
template <class T>
[[gnu::always_inline]] inline T element(T value, std::size_t) {
  return value;
}

[[gnu::always_inline]] inline bool covers(std::span<const float> values, std::size_t n) { return values.size() >= n; }
template <class T>
[[gnu::always_inline]] inline bool covers(T, std::size_t) {
  return true;
}

}  // namespace detail

// out[i] = formula(element i of each argument) for every element of out:
// the argument itself for a scalar, its element i for an array. The formula
// is a template argument, so that its call is direct and always inlined.
template <auto formula, class... Arguments>
[[gnu::always_inline]] inline void forEach(std::span<float> out, Arguments... arguments) {
  const std::size_t n = out.size();
  assert((detail::covers(arguments, n) && ...));
  for (std::size_t i = 0; i < n; ++i) out[i] = formula(detail::element(arguments, i)...);
}

}  // namespace ondrava::seawater
