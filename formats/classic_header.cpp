#include "formats/classic_header.hpp"

#include <cstdint>
#include <optional>

namespace ondrava::formats {
namespace {

constexpr std::uint64_t kDimensionTag = 0x0A;
constexpr std::uint64_t kVariableTag = 0x0B;
constexpr std::uint64_t kAttributeTag = 0x0C;

// Reads the header's big-endian numbers and counts, and knows how many bytes
// are left, so that no count can promise more than the file holds.
class HeaderWalk {
 public:
  HeaderWalk(std::string_view bytes, int version) : bytes_(bytes), wide_(version == 5), wideOffsets_(version != 1) {
    position_ = 4;  // the magic
  }

  std::optional<std::uint64_t> number(int size) {
    if (remaining() < static_cast<std::uint64_t>(size)) return std::nullopt;
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) value = value << 8 | static_cast<unsigned char>(bytes_[position_++]);
    return value;
  }
  std::optional<std::uint64_t> count() { return number(wide_ ? 8 : 4); }
  // A count of items of at least `each` bytes that must all be there.
  std::optional<std::uint64_t> countOf(std::uint64_t each) {
    const auto n = count();
    if (!n || *n > remaining() / each) return std::nullopt;
    return n;
  }
  bool skip(std::uint64_t size) {
    const std::uint64_t padded = (size + 3) / 4 * 4;
    if (size > remaining() || padded > remaining()) return false;
    position_ += padded;
    return true;
  }
  bool name() {
    const auto length = countOf(1);
    return length && skip(*length);
  }
  bool wide() const { return wide_; }
  bool wideOffsets() const { return wideOffsets_; }

 private:
  std::uint64_t remaining() const { return bytes_.size() - position_; }

  std::string_view bytes_;
  bool wide_, wideOffsets_;
  std::size_t position_;
};

// The bytes of a value of an external type, 0 for a type the version lacks
// (CDF-1 and CDF-2 know types 1-6, CDF-5 also 7-11).
int typeSize(std::uint64_t type, bool wide) {
  if (!wide && type > 6) return 0;
  switch (type) {
    case 1:  // byte
    case 2:  // char
    case 7:  // ubyte
      return 1;
    case 3:  // short
    case 8:  // ushort
      return 2;
    case 4:  // int
    case 5:  // float
    case 9:  // uint
      return 4;
    case 6:   // double
    case 10:  // int64
    case 11:  // uint64
      return 8;
    default:
      return 0;
  }
}

// A list: its tag (or the absent list of two zeros) and its count.
std::optional<std::uint64_t> listCount(HeaderWalk& walk, std::uint64_t tag, std::uint64_t smallestItem) {
  const auto found = walk.number(4);
  if (!found) return std::nullopt;
  if (*found == 0) {
    const auto none = walk.count();
    return none && *none == 0 ? std::optional<std::uint64_t>(0) : std::nullopt;
  }
  if (*found != tag) return std::nullopt;
  return walk.countOf(smallestItem);
}

bool attributes(HeaderWalk& walk) {
  const bool wide = walk.wide();
  const auto count = listCount(walk, kAttributeTag, 12);
  if (!count) return false;
  for (std::uint64_t i = 0; i < *count; ++i) {
    if (!walk.name()) return false;
    const auto type = walk.number(4);
    const int size = type ? typeSize(*type, wide) : 0;
    if (size == 0) return false;
    const auto values = walk.countOf(static_cast<std::uint64_t>(size));
    if (!values || !walk.skip(*values * static_cast<std::uint64_t>(size))) return false;
  }
  return true;
}

// The dimension list; the index of the record dimension (the one of length
// 0), which may only come first in a variable's shape.
struct Dimensions {
  std::uint64_t count = 0;
  std::optional<std::uint64_t> recordDimension;
};

std::optional<Dimensions> dimensions(HeaderWalk& walk) {
  const auto count = listCount(walk, kDimensionTag, 8);
  if (!count) return std::nullopt;
  Dimensions found{*count, std::nullopt};
  for (std::uint64_t i = 0; i < *count; ++i) {
    const bool named = walk.name();
    const auto length = walk.count();
    if (!named || !length) return std::nullopt;
    if (*length == 0) {
      if (found.recordDimension) return std::nullopt;
      found.recordDimension = i;
    }
  }
  return found;
}

bool variable(HeaderWalk& walk, const Dimensions& dimensions) {
  if (!walk.name()) return false;
  const auto rank = walk.countOf(static_cast<std::uint64_t>(walk.wide() ? 8 : 4));
  if (!rank) return false;
  for (std::uint64_t d = 0; d < *rank; ++d) {
    const auto dimension = walk.count();
    if (!dimension || *dimension >= dimensions.count || (d > 0 && dimension == dimensions.recordDimension)) {
      return false;
    }
  }
  if (!attributes(walk)) return false;
  const auto type = walk.number(4);
  if (!type || typeSize(*type, walk.wide()) == 0) return false;
  return walk.count() && walk.number(walk.wideOffsets() ? 8 : 4);  // its size and its offset
}

}  // namespace

bool classicHeaderFits(std::string_view bytes) {
  if (bytes.size() < 4 || bytes.substr(0, 3) != "CDF") return true;
  const int version = static_cast<unsigned char>(bytes[3]);
  if (version != 1 && version != 2 && version != 5) return true;
  HeaderWalk walk(bytes, version);
  if (!walk.count()) return false;  // the number of records
  const std::optional<Dimensions> shape = dimensions(walk);
  if (!shape || !attributes(walk)) return false;
  const auto variables = listCount(walk, kVariableTag, 16);
  if (!variables) return false;
  for (std::uint64_t i = 0; i < *variables; ++i) {
    if (!variable(walk, *shape)) return false;
  }
  return true;
}

}  // namespace ondrava::formats
