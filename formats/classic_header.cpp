#include "formats/classic_header.hpp"

#include <cstdint>
#include <optional>
#include <vector>

#include "formats/printable_text.hpp"

namespace ondrava::formats {
namespace {

constexpr std::uint64_t kDimensionTag = 0x0A;
constexpr std::uint64_t kVariableTag = 0x0B;
constexpr std::uint64_t kAttributeTag = 0x0C;
constexpr std::string_view kUnfit = "its header does not fit the file";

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
  std::optional<std::uint64_t> offset() { return number(wideOffsets_ ? 8 : 4); }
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
  std::optional<std::string_view> name() {
    const auto length = countOf(1);
    const std::size_t start = position_;
    if (!length || !skip(*length)) return std::nullopt;
    return bytes_.substr(start, *length);
  }
  bool wide() const { return wide_; }
  std::uint64_t fileSize() const { return bytes_.size(); }
  std::uint64_t position() const { return position_; }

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

std::string shown(std::string_view name) { return "'" + printable(name.substr(0, 64)) + "'"; }

// The dimension list; the index of the record dimension (the one of length
// 0), which may only come first in a variable's shape.
struct Dimensions {
  std::vector<std::uint64_t> lengths;
  std::optional<std::uint64_t> recordDimension;
};

// The dimensions, or what is wrong with them.
std::optional<Dimensions> dimensions(HeaderWalk& walk, std::string& problem) {
  const auto count = listCount(walk, kDimensionTag, 8);
  if (!count) return std::nullopt;
  Dimensions found;
  found.lengths.reserve(*count);
  for (std::uint64_t i = 0; i < *count; ++i) {
    const auto named = walk.name();
    const auto length = walk.count();
    if (!named || !length) return std::nullopt;
    if (*length == 0) {
      if (found.recordDimension) return std::nullopt;
      found.recordDimension = i;
    } else if (*length > walk.fileSize()) {
      problem = "dimension " + shown(*named) + " is " + std::to_string(*length) + " long, longer than the file";
      return std::nullopt;
    }
    found.lengths.push_back(*length);
  }
  return found;
}

// Where a variable's data lies: `size` bytes at `begin`, in each record
// when it is a record variable.
struct Extent {
  std::string_view name;
  std::uint64_t begin = 0, size = 0;
  bool record = false;
};

// A variable's entry, its extent checked against the file; what is wrong
// goes to `problem` (empty where the header does not parse).
std::optional<Extent> variable(HeaderWalk& walk, const Dimensions& dimensions, std::string& problem) {
  const auto name = walk.name();
  if (!name) return std::nullopt;
  const auto rank = walk.countOf(static_cast<std::uint64_t>(walk.wide() ? 8 : 4));
  if (!rank) return std::nullopt;
  Extent extent{*name};
  // The values of one record (of the whole variable when it has no record
  // dimension), never more than the file has bytes: the library multiplies
  // these lengths unchecked.
  std::uint64_t values = 1;
  bool tooMany = false;
  for (std::uint64_t d = 0; d < *rank; ++d) {
    const auto dimension = walk.count();
    if (!dimension || *dimension >= dimensions.lengths.size()) return std::nullopt;
    if (dimension == dimensions.recordDimension) {
      if (d > 0) return std::nullopt;
      extent.record = true;
      continue;
    }
    const std::uint64_t length = dimensions.lengths[*dimension];
    tooMany = tooMany || length > walk.fileSize() / values;
    if (!tooMany) values *= length;
  }
  if (!attributes(walk)) return std::nullopt;
  const auto type = walk.number(4);
  const int size = type ? typeSize(*type, walk.wide()) : 0;
  const auto declaredSize = walk.count();
  const auto begin = walk.offset();
  if (size == 0 || !declaredSize || !begin) return std::nullopt;
  const std::uint64_t fileSize = walk.fileSize();
  if (tooMany || values > fileSize / static_cast<std::uint64_t>(size)) {
    problem = "variable " + shown(*name) + " has more values than the file has bytes";
  } else if (*declaredSize > fileSize) {
    problem = "variable " + shown(*name) + " is said to take " + std::to_string(*declaredSize) +
              " bytes, more than the file has";
  } else if (*begin > fileSize) {
    problem = "variable " + shown(*name) + " begins at byte " + std::to_string(*begin) + ", beyond the end of the file";
  }
  if (!problem.empty()) return std::nullopt;
  extent.begin = *begin;
  extent.size = values * static_cast<std::uint64_t>(size);
  return extent;
}

// Whether the data of each variable lies between the end of the header and
// the end of the file, for each of `records` records; what is wrong when not.
std::string extentsProblem(const std::vector<Extent>& extents, std::uint64_t headerEnd, std::uint64_t fileSize,
                           std::uint64_t records) {
  // A record holds each record variable padded to four bytes, unless there is only one.
  std::uint64_t recordSize = 0, recordVariables = 0, onlyOne = 0;
  for (const Extent& extent : extents) {
    if (!extent.record) continue;
    ++recordVariables;
    recordSize += (extent.size + 3) / 4 * 4;
    onlyOne = extent.size;
  }
  if (recordVariables == 1) recordSize = onlyOne;
  for (const Extent& extent : extents) {
    if (extent.begin < headerEnd) {
      return "variable " + shown(extent.name) + " begins at byte " + std::to_string(extent.begin) +
             ", inside the header";
    }
    const std::uint64_t room = fileSize - extent.begin;  // begins are within the file
    bool fits = extent.size <= room;
    if (extent.record) {
      // Each record after the first lies recordSize further on.
      fits = records == 0 || (fits && (recordSize == 0 || records - 1 <= (room - extent.size) / recordSize));
    }
    if (!fits) return "the data of variable " + shown(extent.name) + " goes beyond the end of the file";
  }
  return {};
}

}  // namespace

std::string classicHeaderProblem(std::string_view bytes) {
  if (bytes.size() < 4 || bytes.substr(0, 3) != "CDF") return {};
  const int version = static_cast<unsigned char>(bytes[3]);
  if (version != 1 && version != 2 && version != 5) return {};
  HeaderWalk walk(bytes, version);
  const auto records = walk.count();
  if (!records) return std::string(kUnfit);
  if (*records > walk.fileSize()) return "it counts " + std::to_string(*records) + " records, more than the file holds";
  std::string problem;
  const std::optional<Dimensions> shape = dimensions(walk, problem);
  if (!shape || !attributes(walk)) return problem.empty() ? std::string(kUnfit) : problem;
  const auto variables = listCount(walk, kVariableTag, 16);
  if (!variables) return std::string(kUnfit);
  std::vector<Extent> extents;
  extents.reserve(*variables);
  for (std::uint64_t i = 0; i < *variables; ++i) {
    const std::optional<Extent> extent = variable(walk, *shape, problem);
    if (!extent) return problem.empty() ? std::string(kUnfit) : problem;
    extents.push_back(*extent);
  }
  return extentsProblem(extents, walk.position(), walk.fileSize(), *records);
}

}  // namespace ondrava::formats
