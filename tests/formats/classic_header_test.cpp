/*
 * Runs the classic netCDF header check over sound files and over copies with header fields
 * overwritten. The fixture helper supplies a file's bytes for one format, a Damage function finds
 * a field by the name before it and returns a patched copy, and classicHeaderProblem judges the
 * result, an empty string meaning no problem. Damaged copies then go on to openArgoReader, which
 * must give no reader and put its own prefix before the reason. Field positions depend on the
 * widths in ClassicKind, so one table of cases serves all the formats.
 */
#include "formats/classic_header.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "formats/argo_reader.hpp"
#include "tests/formats/argo_fixture.hpp"

namespace ondrava::formats {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

// The width is in bytes; any width but 8 is taken as 4.
std::uint64_t largest(int width) { return width == 8 ? kAllOnes : 0xFFFFFFFFu; }

// Every fixture passes in each of the three formats, and is read.
TEST(ClassicHeader, SoundFilesOfEachFormatPass) {
  // One known fixture locates the folder, and the loop takes whatever .cdl files lie there, so a
  // fixture added later is covered without a change here.
  const fs::path folder = fs::path(stations::stationData("../argo/core_r.cdl")).parent_path();
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".cdl") continue;
    const std::string name = entry.path().stem().string();
    for (const ClassicKind& kind : kClassicKinds) {
      const std::string file = argoFile(name, kind.name);
      ASSERT_FALSE(file.empty()) << name << " " << kind.name;
      EXPECT_EQ(classicHeaderProblem(file), "") << name << " " << kind.name;
    }
  }
  // Passing the check is not enough: the file with a record dimension must also read back as two
  // stations in each format.
  for (const ClassicKind& kind : kClassicKinds) {
    const ArgoOpening records = openArgoReader(argoFile("records", kind.name), false);
    ASSERT_TRUE(records.reader) << kind.name << ": " << records.problem;
    EXPECT_EQ(stations::readAll(*records.reader).stations.size(), 2u) << kind.name;
  }
}

// Headers whose lengths, products, offsets or sizes overflow or pass the
// end of the file, which the netCDF library would take as they are (a
// product of lengths that wrapped to 0 made it divide by zero): each is
// refused with its reason before the library sees it.
TEST(ClassicHeader, LengthsOffsetsAndSizesBeyondTheFileAreRefused) {
  using Damage = std::function<std::string(const ClassicKind&, const std::string&)>;
  // The fields of DATA_MODE(N_PROF), a variable without attributes: its
  // rank and dimension, an absent attribute list, its type, size and offset.
  const auto dataMode = [](const ClassicKind& kind, const std::string& file) {
    // Skips the rank, the dimension and the absent list's count, each countWidth wide, and the
    // list's 4-byte tag: 3 * 4 + 4 = 16 bytes with 4-byte counts, 3 * 8 + 4 = 28 with 8-byte ones.
    // The result is where the type begins.
    return afterName(file, "DATA_MODE", kind.countWidth) + 3 * static_cast<std::size_t>(kind.countWidth) + 4;
  };
  // The type takes 4 bytes in every format, whatever the width of the counts.
  const auto size = [&](const ClassicKind& kind, const std::string& file) { return dataMode(kind, file) + 4; };
  const auto begin = [&](const ClassicKind& kind, const std::string& file) {
    return size(kind, file) + static_cast<std::size_t>(kind.countWidth);
  };
  // The length stands right behind the dimension's name. The returned function keeps a copy of the
  // string_view, not of the characters, so name must outlive it; the calls below pass literals.
  const auto dimension = [](std::string_view name, std::uint64_t length) -> Damage {
    return [=](const ClassicKind& kind, const std::string& file) {
      return patched(file, afterName(file, name, kind.countWidth), kind.countWidth, length);
    };
  };
  struct Case {
    std::string what, fixture;
    Damage damage;
    // A part of the expected message, looked for with find, so numbers that differ between formats
    // can be left out.
    std::string problem;
  };
  const Case cases[] = {
      {"N_PROF 2^63 or 2^32-1", "core_r",
       [&](const ClassicKind& kind, const std::string& file) {
         // 2^63 does not fit a 4-byte length, so the narrower formats get their largest value
         // instead.
         const std::uint64_t length = kind.countWidth == 8 ? std::uint64_t{1} << 63 : 0xFFFFFFFFu;
         return dimension("N_PROF", length)(kind, file);
       },
       "dimension 'N_PROF' is "},
      {"N_LEVELS 2^31", "core_r", dimension("N_LEVELS", std::uint64_t{1} << 31), "longer than the file"},
      {"N_PROF and N_LEVELS 40", "core_r",
       [&](const ClassicKind& kind, const std::string& file) {
         // Neither length is refused for itself; it is the product, 40 * 40 = 1600 values, that
         // the file cannot hold. The second patch works on the result of the first.
         return dimension("N_LEVELS", 40)(kind, dimension("N_PROF", 40)(kind, file));
       },
       "variable 'PRES' has more values than the file has bytes"},
      {"N_LEVELS 500 in a record variable", "records", dimension("N_LEVELS", 500), "has more values than the file"},
      {"offset all ones", "core_r",
       [&](const ClassicKind& kind, const std::string& file) {
         return patched(file, begin(kind, file), kind.offsetWidth, largest(kind.offsetWidth));
       },
       ", beyond the end of the file"},
      {"offset in the header", "core_r",
       [&](const ClassicKind& kind, const std::string& file) {
         // Byte 8 is inside any header, as the magic number and the record count already reach
         // that far.
         return patched(file, begin(kind, file), kind.offsetWidth, 8);
       },
       "variable 'DATA_MODE' begins at byte 8, inside the header"},
      {"offset at the end", "core_r",
       [&](const ClassicKind& kind, const std::string& file) {
         // The boundary case: the offset equals the file's size, so the message is about the data
         // that would follow it, not about the offset.
         return patched(file, begin(kind, file), kind.offsetWidth, file.size());
       },
       "the data of variable 'DATA_MODE' goes beyond the end of the file"},
      {"size all ones", "core_r",
       [&](const ClassicKind& kind, const std::string& file) {
         return patched(file, size(kind, file), kind.countWidth, largest(kind.countWidth));
       },
       "variable 'DATA_MODE' is said to take "},
      {"records all ones", "core_r",
       [&](const ClassicKind& kind, const std::string& file) {
         // The record count follows the 4-byte magic number, hence position 4. The next case
         // writes 3 there, one more than the two records its fixture holds.
         return patched(file, 4, kind.countWidth, largest(kind.countWidth));
       },
       "records, more than the file holds"},
      {"one record more than written", "records",
       [&](const ClassicKind& kind, const std::string& file) { return patched(file, 4, kind.countWidth, 3); },
       "goes beyond the end of the file"},
      {"type 0", "core_r",
       [&](const ClassicKind& kind, const std::string& file) { return patched(file, dataMode(kind, file), 4, 0); },
       "its header does not fit the file"},
  };
  for (const ClassicKind& kind : kClassicKinds) {
    for (const Case& c : cases) {
      const std::string file = argoFile(c.fixture, kind.name);
      // The untouched file must pass first, or a refusal below would not show that the damage
      // caused it.
      ASSERT_EQ(classicHeaderProblem(file), "") << c.what << ", " << kind.name;
      const std::string damaged = c.damage(kind, file);
      EXPECT_NE(classicHeaderProblem(damaged).find(c.problem), std::string::npos)
          << c.what << ", " << kind.name << ": " << classicHeaderProblem(damaged);
      const ArgoOpening opening = openArgoReader(damaged, false);
      EXPECT_FALSE(opening.reader) << c.what << ", " << kind.name;
      EXPECT_TRUE(opening.problem.starts_with("a damaged or truncated netCDF file: ")) << opening.problem;
    }
  }
}

}  // namespace
}  // namespace ondrava::formats
