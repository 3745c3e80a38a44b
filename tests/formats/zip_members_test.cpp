/*
 * Builds zips in a temporary file with libzip, reads their bytes back and hands them to
 * readZipMembers as a string. One test pins the order and contents of a good zip, the other that a
 * refused zip gives a problem text and an empty member list. Both build zips through zipOf, so a
 * failing libzip call there fails the calling test.
 */
#include "formats/zip_members.hpp"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/stations/station_fixture.hpp"

namespace ondrava::formats {
namespace {

namespace fs = std::filesystem;

// The bytes of a zip of these members, made with libzip; a name ending in
// "/" is a directory.
std::string zipOf(const std::vector<std::pair<std::string, std::string>>& members) {
  const fs::path path = fs::temp_directory_path() / ("ondrava-zip-" + std::to_string(::getpid()) + ".zip");
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  EXPECT_NE(archive, nullptr);
  for (const auto& [name, bytes] : members) {
    if (name.ends_with('/')) {
      EXPECT_GE(zip_dir_add(archive, name.c_str(), 0), 0);
      continue;
    }
    // The last 0 leaves the buffer with the caller: libzip reads it as late as zip_close, so
    // members must outlive that call.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    EXPECT_GE(zip_file_add(archive, name.c_str(), source, 0), 0);
  }
  EXPECT_EQ(zip_close(archive), 0);
  std::string zipped = stations::readFile(path.string());
  fs::remove(path);
  return zipped;
}

TEST(ZipMembers, InTheOrderOfTheirNamesWithoutDirectories) {
  const ZipMembers read = readZipMembers(zipOf({{"b.csv", "second"}, {"casts/", ""}, {"a.csv", "first"}}));
  ASSERT_EQ(read.problem, "");
  ASSERT_EQ(read.members.size(), 2U);
  EXPECT_EQ(read.members[0].name, "a.csv");
  EXPECT_EQ(read.members[0].bytes, "first");
  EXPECT_EQ(read.members[1].name, "b.csv");
  EXPECT_EQ(read.members[1].bytes, "second");
}

TEST(ZipMembers, DamagedOrTooLargeZipsAreRefused) {
  std::vector<std::pair<std::string, std::string>> many;
  // The <= makes one member more than the limit; numbered names keep them distinct, since libzip
  // refuses to add a name twice.
  for (std::size_t i = 0; i <= kMostZipMembers; ++i) many.emplace_back(std::to_string(i), "");
  const std::string crowded = zipOf(many);
  const std::string whole = zipOf({{"a.csv", std::string(1000, 'x')}});
  // Half a zip has lost the end record by which its directory is found; the last case is a bare
  // local header signature.
  for (const std::string& bytes : {crowded, whole.substr(0, whole.size() / 2), std::string("PK\x03\x04", 4)}) {
    const ZipMembers read = readZipMembers(bytes);
    EXPECT_NE(read.problem, "") << bytes.size();
    EXPECT_TRUE(read.members.empty());
  }
  EXPECT_EQ(readZipMembers(crowded).problem, "a zip of more than 10000 members");
}

}  // namespace
}  // namespace ondrava::formats
