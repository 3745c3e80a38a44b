/*
 * Holds a fixed table of constituents and answers lookups by name and by what a record can
 * separate. The table's order is part of the logic: the selection is greedy, so an earlier entry
 * keeps out a later one too close to it. The pointers handed out refer to this static table and
 * stay valid throughout.
 */
#include "mathematics/tidal_constituents.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace ondrava::mathematics {
namespace {

// Z0 must stay first, since resolvedConstituents starts from front() and skips that entry in its
// loop.
constexpr std::array<Constituent, 30> kConstituents = {{
    {"Z0", 0.0},         {"M2", 28.9841042},  {"K1", 15.0410686},  {"S2", 30.0000000},  {"O1", 13.9430356},
    {"N2", 28.4397295},  {"P1", 14.9589314},  {"K2", 30.0821373},  {"Q1", 13.3986609},  {"M4", 57.9682084},
    {"MS4", 58.9841042}, {"SA", 0.0410686},   {"SSA", 0.0821373},  {"MF", 1.0980331},   {"MM", 0.5443747},
    {"MSF", 1.0158958},  {"2N2", 27.8953548}, {"MU2", 27.9682084}, {"NU2", 28.5125831}, {"L2", 29.5284789},
    {"T2", 29.9589333},  {"J1", 15.5854433},  {"M1", 14.4966939},  {"OO1", 16.1391017}, {"S1", 15.0000000},
    {"M3", 43.4761563},  {"MN4", 57.4238337}, {"S4", 60.0000000},  {"M6", 86.9523127},  {"M8", 115.9364166},
}};

// Changes only the letters a to z, whatever the locale.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return upper(x) == upper(y); });
}

}  // namespace

std::span<const Constituent> tidalConstituents() { return kConstituents; }

const Constituent* constituentNamed(std::string_view name) {
  const auto found = std::ranges::find_if(kConstituents, [&](const Constituent& c) { return sameName(c.name, name); });
  return found == kConstituents.end() ? nullptr : &*found;
}

std::vector<const Constituent*> resolvedConstituents(double recordHours, double nyquistSpeed) {
  std::vector<const Constituent*> kept = {&kConstituents.front()};
  for (const Constituent& candidate : std::span(kConstituents).subspan(1)) {
    if (candidate.speed >= nyquistSpeed) continue;
    const bool apart = std::ranges::all_of(kept, [&](const Constituent* other) {
      // S2 and M2 differ by 1.0158958 degrees per hour: 354 hours give 359.6 degrees and S2 is
      // dropped, 355 give 360.6 and it is kept.
      return std::fabs(candidate.speed - other->speed) * recordHours >= 360.0;
    });
    if (apart) kept.push_back(&candidate);
  }
  // Z0 served only as the zero speed to keep clear of; SA, for one, needs about 8766 hours for
  // that.
  kept.erase(kept.begin());
  return kept;
}

}  // namespace ondrava::mathematics
