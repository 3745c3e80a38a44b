#include "stations/station_text.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "text/number_parse.hpp"

namespace ondrava::stations {
namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }

// High bit of each byte of `bytes` that is zero, exactly (no carry from
// one byte into the next).
std::uint64_t zeroBytes(std::uint64_t bytes) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  return ~(((bytes & kLow7) + kLow7) | bytes | kLow7);
}

// A bit for each of eight characters that is not a separator, the first
// character's lowest.
unsigned valueBits(std::uint64_t bytes) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  const std::uint64_t separators =
      zeroBytes(bytes ^ (kOnes * ' ')) | zeroBytes(bytes ^ (kOnes * '\t')) | zeroBytes(bytes ^ (kOnes * ','));
  const auto gathered = static_cast<unsigned>(((separators >> 7) * 0x0102040810204080ULL) >> 56);
  return ~gathered & 0xFFU;
}

// The bits set in each byte: the portable build has no popcount instruction.
constexpr auto kBitsSet = [] {
  std::array<std::uint8_t, 256> bits{};
  for (unsigned byte = 0; byte < 256; ++byte) bits[byte] = static_cast<std::uint8_t>(std::popcount(byte));
  return bits;
}();

// The values of a line: where a value begins after a separator or at the
// line's start. Eight characters at a time, since every level line is
// counted whole; the tail one at a time (bytes stored one by one and read
// as a word would stall the load).
std::size_t valuesIn(std::string_view line) {
  std::size_t count = 0;
  unsigned inValue = 0;  // the character before was a value's
  std::size_t i = 0;
  for (; i + 8 <= line.size(); i += 8) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, line.data() + i, 8);
    if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap64(bytes);
    const unsigned values = valueBits(bytes);
    count += kBitsSet[values & ~((values << 1) | inValue) & 0xFFU];
    inValue = values >> 7;
  }
  for (; i < line.size(); ++i) {
    const unsigned value = isSeparator(line[i]) ? 0 : 1;
    count += value & ~inValue;
    inValue = value;
  }
  return count;
}

}  // namespace

bool FreeFormSplitter::take(std::size_t values, StationText& station, std::optional<double>* last) {
  std::size_t taken = 0;
  while (taken < values) {
    const std::optional<std::string_view> line = lines_.next();
    if (!line) {
      if (lines_.lineTooLong()) {
        // The station's reader meets the same fault at the same line.
        station.lines.append(text::LineSource::kLongestLine + 1, 'x').push_back('\n');
      } else if (lines_.failed()) {
        station.unreadableAfter = true;
      }
      return false;
    }
    station.lines.append(*line).push_back('\n');
    if (last == nullptr) {
      // The rest of the read's last line is ignored: its values may be counted.
      taken += valuesIn(*line);
      continue;
    }
    std::size_t i = 0;
    while (taken < values) {
      while (i < line->size() && isSeparator((*line)[i])) ++i;
      if (i == line->size()) break;
      std::size_t end = i;
      while (end < line->size() && !isSeparator((*line)[end])) ++end;
      if (++taken == values && last != nullptr) *last = text::parseNumber(line->substr(i, end - i));
      i = end;
    }
  }
  return true;
}

bool FreeFormSplitter::takeStation(StationText& stations) {
  std::optional<double> count;
  if (!take(4, stations, &count)) return false;
  if (!count || *count != std::trunc(*count) || *count < 0) return false;
  for (double k = 1; k <= *count; ++k) {
    if (!take(3, stations, nullptr)) return false;
  }
  return true;
}

bool FreeFormSplitter::next(StationText& stations) {
  if (lines_.onlyBlanksRemain()) return false;
  stations.lines.clear();
  stations.firstLine = lines_.lineNumber() + 1;
  stations.unreadableAfter = false;
  while (takeStation(stations) && stations.lines.size() < kPieceBytes && !lines_.onlyBlanksRemain()) {
  }
  return true;
}

}  // namespace ondrava::stations
