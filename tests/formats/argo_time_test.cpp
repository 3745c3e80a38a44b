#include "formats/argo_time.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace ondrava::formats {
namespace {

// Seconds since 1970 worked out by hand: 1950 is 7305 days before (20
// years, 5 of them leap), 2000-03-01 11017 days after (30 years with 7
// leap days, then 31 + 29).
TEST(ArgoTime, SecondsOfADateAndTime) {
  struct Case {
    const char* digits;
    std::optional<std::int64_t> seconds;
  };
  const Case cases[] = {
      {"19700101000000", 0},
      {"19500101000000", -631'152'000},
      {"20000301000000", 951'868'800},
      {"20000229235959", 951'868'799},
      {"19500229000000", std::nullopt},  // 1950 is no leap year
      {"19000229000000", std::nullopt},  // nor is 1900
      {"19501301000000", std::nullopt},
      {"19500101240000", std::nullopt},
      {"1950010100000", std::nullopt},
      {"1950 101000000", std::nullopt},
      {"              ", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(secondsOfDateTime(c.digits), c.seconds) << c.digits;
}

TEST(ArgoTime, TimeAfterAReference) {
  struct Case {
    std::int64_t reference;
    double days;
    const char* time;
  };
  const Case cases[] = {
      {0, 0.0, "1970-01-01T00:00:00Z"},
      {0, -1.0 / 86400, "1969-12-31T23:59:59Z"},
      {0, 0.4 / 86400, "1970-01-01T00:00:00Z"},
      {0, 0.6 / 86400, "1970-01-01T00:00:01Z"},
      {951'868'800, -0.5, "2000-02-29T12:00:00Z"},
      {253'402'300'799, 0.0, "9999-12-31T23:59:59Z"},
      {253'402'300'800, 0.0, ""},  // the year 10000
      {-62'135'596'800, 0.0, "0001-01-01T00:00:00Z"},
      {-62'135'596'801, 0.0, ""},  // the year 0
      {0, 1e300, ""},
      {0, std::nan(""), ""},
      {0, INFINITY, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(isoTimeAfter(c.reference, c.days), c.time) << c.reference << " " << c.days;
}

}  // namespace
}  // namespace ondrava::formats
