#include "formats/argo_reader.hpp"

#include <gtest/gtest.h>

#include "tests/formats/argo_fixture.hpp"

namespace ondrava::formats {
namespace {

using stations::Level;
using stations::ReadAll;
using stations::ReadOutcome;
using stations::ReadStation;

ReadAll readArgo(const std::string& bytes, bool raw = false) {
  ArgoOpening opening = openArgoReader(bytes, raw);
  EXPECT_TRUE(opening.reader) << opening.problem;
  if (!opening.reader) return {};
  return stations::readAll(*opening.reader);
}

TEST(ArgoReader, CoreProfileInModeR) {
  const std::string file = argoFile("core_r");
  ASSERT_FALSE(file.empty()) << "ncgen";
  EXPECT_TRUE(isNetcdf(file));
  const ReadAll all = readArgo(file);
  ASSERT_EQ(all.stations.size(), 1u);
  EXPECT_EQ(
      all.stations[0],
      (ReadStation{
          12, -34.30f, 150.15f, {{5, 18.5f, 35.6f}, {50, 18.2f, 35.62f}, {200, 14.1f, 35.3f}, {1000, 4.6f, 34.45f}}}));
  EXPECT_NE(all.sources[0].find("PRES (mode R) TEMP (mode R) PSAL (mode R)"), std::string::npos) << all.sources[0];
  EXPECT_EQ(all.last.outcome, ReadOutcome::station);
}

TEST(ArgoReader, ModeDTakesTheAdjustedValuesAndLeavesOutBadFlagsAndFillValues) {
  const std::string file = argoFile("core_d");
  const ReadAll adjusted = readArgo(file);
  ASSERT_EQ(adjusted.stations.size(), 1u);
  // Levels 2 and 4 are flagged 4 in TEMP_ADJUSTED_QC, 6 and 7 are fill values.
  EXPECT_EQ(adjusted.stations[0].levels,
            (std::vector<Level>{{4.5f, 14.3f, 35.69f}, {100.1f, 12.9f, 35.64f}, {800.2f, 9.1f, 35.38f}}));
  EXPECT_NE(adjusted.sources[0].find("PRES_ADJUSTED (mode D)"), std::string::npos) << adjusted.sources[0];
  EXPECT_NE(adjusted.sources[0].find("left out 4 of 7 levels"), std::string::npos) << adjusted.sources[0];
  const ReadAll raw = readArgo(file, true);
  ASSERT_EQ(raw.stations.size(), 1u);
  EXPECT_EQ(raw.stations[0].levels.size(), 5u);  // the raw flags are good
  EXPECT_EQ(raw.stations[0].levels[1], (Level{20.1f, 14.02f, 35.7f}));
  EXPECT_EQ(raw.sources[0].find("ADJUSTED"), std::string::npos);
}

// A synthetic file gives each parameter its own data mode, whatever the
// profile's DATA_MODE says: here PRES D, TEMP R, PSAL A.
TEST(ArgoReader, SyntheticFileTakesEachParametersOwnMode) {
  const ReadAll all = readArgo(argoFile("synthetic"));
  ASSERT_EQ(all.stations.size(), 1u);
  EXPECT_EQ(all.stations[0].levels, (std::vector<Level>{{5.0f, 20.01f, 35.0f}, {50.0f, 19.01f, 35.1f}}));
  EXPECT_NE(all.sources[0].find("PRES_ADJUSTED (mode D) TEMP (mode R) PSAL_ADJUSTED (mode A)"), std::string::npos)
      << all.sources[0];
}

TEST(ArgoReader, MultiProfileFile) {
  const std::string file = argoFile("multi");
  const ReadAll all = readArgo(file);
  ASSERT_EQ(all.stations.size(), 3u);
  const float surface[] = {5, 6, 7};  // raw, adjusted (A), adjusted (D)
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(all.stations[i].number, i + 1);
    EXPECT_EQ(all.stations[i].levels.size(), 3u);
    EXPECT_EQ(all.stations[i].levels[0].first, surface[i]);
  }
  EXPECT_FLOAT_EQ(all.stations[2].latitude, 10.42f);
  EXPECT_FLOAT_EQ(all.stations[2].longitude, -20.12f);
}

TEST(ArgoReader, ProfileWithoutUsableLevelsIsPassedOver) {
  const ReadAll all = readArgo(argoFile("no_levels"));
  EXPECT_EQ(all.withoutLevels, std::vector<int>{40});
  ASSERT_EQ(all.stations.size(), 1u);
  EXPECT_EQ(all.stations[0].number, 41);
}

// A position that is a fill value, beyond the pole or flagged bad is no
// position: the profile is passed over as one without levels is (it was
// read as 0°00', and processed).
TEST(ArgoReader, ProfileWithoutAUsablePositionIsPassedOver) {
  struct Case {
    std::string fixture;
    std::vector<int> withoutPosition, processed;
  };
  const Case cases[] = {
      {"position_fill", {1, 2, 3}, {4}},
      {"position_own_fill", {1, 2}, {3}},
      {"position_qc", {1, 2, 3}, {4, 5}},
  };
  for (const Case& c : cases) {
    const ReadAll all = readArgo(argoFile(c.fixture));
    EXPECT_EQ(all.withoutPosition, c.withoutPosition) << c.fixture;
    EXPECT_TRUE(all.withoutLevels.empty()) << c.fixture;
    std::vector<int> processed;
    for (const ReadStation& station : all.stations) {
      processed.push_back(station.number);
      EXPECT_FLOAT_EQ(station.latitude, 10.30f) << c.fixture;
      EXPECT_FLOAT_EQ(station.longitude, 20.30f) << c.fixture;
    }
    EXPECT_EQ(processed, c.processed) << c.fixture;
  }
}

// Cycle numbers repeat across floats: each profile carries its platform
// number and its time, from JULD (days after REFERENCE_DATE_TIME).
TEST(ArgoReader, PlatformAndTimeOfEachProfile) {
  using stations::ProfileIdentity;
  struct Case {
    std::string fixture;
    std::vector<ProfileIdentity> identities;
  };
  const Case cases[] = {
      {"identity",
       {{"6902746", "1950-01-01T00:00:00Z"},
        {"6902746", "2020-01-01T12:00:00Z"},
        {"6902746", "2020-02-29T23:59:59Z"},
        {"3901938", "1949-12-31T00:00:00Z"},
        {"3901938", ""},    // JULD is its fill value
        {"3901938", ""}}},  // JULD_QC 4
      {"reference_2000", {{"", "2000-01-02T06:00:00Z"}}},
      {"reference_none", {{"", "2020-01-01T12:00:00Z"}}},
      {"reference_bad", {{"", ""}}},
      {"core_r", {{"", ""}}},
  };
  for (const Case& c : cases) {
    const ReadAll all = readArgo(argoFile(c.fixture));
    EXPECT_EQ(all.identities, c.identities) << c.fixture;
  }
  const ReadAll all = readArgo(argoFile("identity"));
  ASSERT_FALSE(all.sources.empty());
  EXPECT_TRUE(all.sources[0].starts_with("platform 6902746 cycle 1 1950-01-01T00:00:00Z: PRES (mode R)"))
      << all.sources[0];
  EXPECT_TRUE(all.sources[4].starts_with("platform 3901938 cycle 2 time unknown: ")) << all.sources[4];
}

TEST(ArgoReader, FilesThatAreNotArgoProfilesSayWhy) {
  const std::string good = argoFile("core_r");
  struct Case {
    std::string bytes;
    std::string problem;
  };
  const Case cases[] = {
      {argoFile("no_pres"), "no variable PRES"},
      {good.substr(0, good.size() / 2), "damaged or truncated"},
      {good.substr(0, 4), "damaged or truncated"},
      {"", "empty"},
      {argoFile("multi", "nc4"), "a netCDF-4 (HDF5) file: only classic netCDF is read"},
      // Found by fuzzing: a kilobyte whose header made the netCDF library ask for 4.5 GB.
      {stations::readFile(stations::stationData("../argo/header_beyond_file.nc")), "damaged or truncated"},
      // Found by fuzzing: a variable of an unknown type made the library divide by zero.
      {stations::readFile(stations::stationData("../argo/unknown_type.nc")), "damaged or truncated"},
  };
  for (const Case& c : cases) {
    const ArgoOpening opening = openArgoReader(c.bytes, false);
    EXPECT_FALSE(opening.reader) << c.problem;
    EXPECT_NE(opening.problem.find(c.problem), std::string::npos) << opening.problem;
  }
}

}  // namespace
}  // namespace ondrava::formats
