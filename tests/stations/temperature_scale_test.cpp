#include "stations/temperature_scale.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "stations/station_processors.hpp"
#include "tests/stations/station_fixture.hpp"
#include "text/number_format.hpp"

namespace ondrava::stations {
namespace {

struct Lines final : LineOutput {
  bool writeLine(std::string_view line) override {
    lines.emplace_back(line);
    return true;
  }
  std::vector<std::string> lines;
};

// Table I as CSV of a free-form station, its temperatures on a scale.
std::vector<std::string> tableOne(const std::string& text, const TableNotes& notes) {
  std::istringstream input(text);
  auto reader = makeStationReader(StationLayout::freeForm, input, {});
  // The wrapper takes over the plain reader, so the code below runs the same way for both scales.
  if (notes.scale == TemperatureScale::its90) reader = convertingFromIts90(std::move(reader));
  Lines output;
  CsvLines lines(tableShape(RunMode::tableI), output, notes);
  ProcessingOptions options;
  options.depthOrPressure = DepthOrPressure::pressure;
  const auto processor = makeStationProcessor(RunMode::tableI, options, {&lines, nullptr, ""});
  StationSession session;
  // Room for ten levels; the stations in these tests have at most four.
  StationTable table(10);
  RecordedProgress progress;
  EXPECT_EQ(runStations(*reader, *processor, session, table, progress).end, RunEnd::finished);
  return output.lines;
}

std::vector<std::string> fields(const std::string& row) {
  std::vector<std::string> result;
  // Cuts the row at its carriage return, so that the last field does not carry it. Without one,
  // find gives npos and the whole row is taken. An empty field at the very end would be dropped by
  // getline.
  std::stringstream stream(row.substr(0, row.find('\r')));
  for (std::string field; std::getline(stream, field, ',');) result.push_back(field);
  return result;
}

TEST(TemperatureScale, Its90LevelsComputeAsTheirIpts68AndAreWrittenBackAsRead) {
  const float t90 = 12.345f;
  std::string t68;
  text::appendShortest(t68, ipts68FromIts90(t90));
  const auto its90 = tableOne("1 45.0 10.0 2\n0 12.345 35\n1000 12.345 35\n", {TemperatureScale::its90, true, false});
  // The second run is given the converted temperature, about 12.348 for 12.345, so both runs
  // should compute from the same IPTS-68 value.
  const auto ipts68 = tableOne("1 45.0 10.0 2\n0 " + t68 + " 35\n1000 " + t68 + " 35\n", {});
  ASSERT_EQ(its90.size(), 3u);
  ASSERT_EQ(ipts68.size(), 3u);
  EXPECT_NE(its90[0].find(",temperature_ITS90_C,"), std::string::npos);
  EXPECT_NE(its90[0].find(",potential_temperature_ITS90_C,"), std::string::npos);
  EXPECT_NE(ipts68[0].find(",temperature_C,"), std::string::npos);  // a layout's table as it always was
  for (std::size_t row = 1; row < 3; ++row) {
    const auto a = fields(its90[row]), b = fields(ipts68[row]);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(a[5], "12.345");  // the temperature as read
    // Potential temperature back on ITS-90: the IPTS-68 one divided by 1.00024.
    EXPECT_NEAR(std::stof(a[7]), std::stof(b[7]) / kIpts68PerIts90, 2e-6f);
    // From column 8 on the values do not depend on the scale they are written in, so they must
    // agree to one part in a million. Where the expected value is 0 the tolerance is 0 too.
    for (std::size_t i = 8; i < a.size(); ++i)
      EXPECT_NEAR(std::stod(a[i]), std::stod(b[i]), 1e-6 * std::fabs(std::stod(b[i]))) << i;
  }
}

// Temperatures whose IPTS-68 value another float shares, or whose
// neighbour is written as short: no search back from IPTS-68 finds them.
TEST(TemperatureScale, Its90TemperaturesAreWrittenExactlyAsRead) {
  const std::vector<std::string> read = {"0.9997607", "-0.9999999", "7.9999995", "12.345"};
  std::string text = "1 45.0 10.0 " + std::to_string(read.size()) + "\n";
  for (std::size_t k = 0; k < read.size(); ++k) text += std::to_string(10 * k) + " " + read[k] + " 35\n";
  const auto rows = tableOne(text, {TemperatureScale::its90, true, false});
  ASSERT_EQ(rows.size(), read.size() + 1);
  // Compared as text, since a neighbouring float could pass a numeric tolerance. Row 0 is the
  // heading, hence k + 1.
  for (std::size_t k = 0; k < read.size(); ++k) EXPECT_EQ(fields(rows[k + 1])[5], read[k]);
}

TEST(TemperatureScale, ConversionsReturnTheValueRead) {
  for (const float t : {-2.0f, 0.0f, 0.001f, 8.0f, 12.345f, 29.99f, 40.0f}) {
    // Exact equality is meant: the way back must give the same float for these values.
    EXPECT_EQ(its90FromIpts68(ipts68FromIts90(t)), t) << t;
  }
}

}  // namespace
}  // namespace ondrava::stations
