/*
 * Enlarges a station table, moving each column to its new place.
 */
#include "stations/station.hpp"

#include <algorithm>

namespace ondrava::stations {

void StationTable::grow(int level) {
  const long long doubled = 2LL * held_;
  // With 100 levels held and 150 allowed, level 101 gives max(101, min(200, 150)) = 150.
  const int levels = static_cast<int>(std::max<long long>(level, std::min<long long>(doubled, mostLevels_)));
  std::vector<float> cells(static_cast<std::size_t>(kColumnCount) * static_cast<std::size_t>(levels));
  const auto from = static_cast<std::ptrdiff_t>(held_), to = static_cast<std::ptrdiff_t>(levels);
  for (std::ptrdiff_t j = 0; j < kColumnCount; ++j) {
    std::copy_n(cells_.begin() + j * from, from, cells.begin() + j * to);
  }
  // Swapped only after the allocation, which may throw, so a failure leaves the table whole.
  cells_.swap(cells);
  held_ = levels;
}

}  // namespace ondrava::stations
