#pragma once

#include <cassert>
#include <cstddef>
#include <span>

// The loops of the array routines. On x86-64 each routine's loop is cloned
// for the instruction sets of ONDRAVA_ARRAY_CLONES (a build setting, AVX-512
// and AVX2 by default) beside the portable build, the clone chosen when the
// program loads: the install runs on any x86-64 and packs eight or four
// doubles where it can. The loop body is the formula the scalar routine
// calls, every call in it inlined (flatten), as a loop with a call in it
// does not vectorise. The library is built without contraction into fused
// multiply-adds, so every clone gives the bits of the scalar routine.
#if defined(__x86_64__) && defined(ONDRAVA_ARRAY_CLONES)
#define ONDRAVA_ARRAY_LOOP __attribute__((target_clones(ONDRAVA_ARRAY_CLONES, "default"), flatten))
#else
#define ONDRAVA_ARRAY_LOOP __attribute__((flatten))
#endif

namespace ondrava::seawater {

// out[i] = formula(a[i]) for every element of out.
template <class Formula>
[[gnu::always_inline]] inline void forEach(std::span<const float> a, std::span<float> out, Formula formula) {
  assert(a.size() >= out.size());
  const std::size_t n = out.size();
  for (std::size_t i = 0; i < n; ++i) out[i] = formula(a[i]);
}

// out[i] = formula(a[i], b[i]) for every element of out.
template <class Formula>
[[gnu::always_inline]] inline void forEach(std::span<const float> a, std::span<const float> b, std::span<float> out,
                                           Formula formula) {
  assert(a.size() >= out.size() && b.size() >= out.size());
  const std::size_t n = out.size();
  for (std::size_t i = 0; i < n; ++i) out[i] = formula(a[i], b[i]);
}

// out[i] = formula(a[i], b[i], c[i]) for every element of out.
template <class Formula>
[[gnu::always_inline]] inline void forEach(std::span<const float> a, std::span<const float> b, std::span<const float> c,
                                           std::span<float> out, Formula formula) {
  assert(a.size() >= out.size() && b.size() >= out.size() && c.size() >= out.size());
  const std::size_t n = out.size();
  for (std::size_t i = 0; i < n; ++i) out[i] = formula(a[i], b[i], c[i]);
}

}  // namespace ondrava::seawater
