#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ondrava::formats {

// A member of a zip: its name as the zip writes it, and its bytes.
struct ZipMember {
  std::string name;
  std::string bytes;
};

struct ZipMembers {
  std::vector<ZipMember> members;  // in the order of their names; directories left out
  std::string problem;             // why the zip cannot be read; empty when it can
};

// A zip archive's members, read in memory through libzip (nothing is
// written to disk). A zip of more than kMostZipMembers members, or with a
// member or members larger than the limits below, is refused.
ZipMembers readZipMembers(std::string_view bytes);

inline constexpr std::size_t kMostZipMembers = 10'000;
inline constexpr std::size_t kLargestZipMember = std::size_t{256} << 20;  // uncompressed
inline constexpr std::size_t kLargestZipContent = std::size_t{1} << 30;   // all members uncompressed

// True when the bytes begin with a zip's local file header.
bool isZip(std::string_view head);

}  // namespace ondrava::formats
