/*
 * Checks the harmonic analysis command on a made-up tide whose mean, amplitude and phase are known
 * beforehand. The first test runs it twice, once for the readable table and once for CSV with a
 * residual file, and looks for the known numbers in the results. The second goes through inputs
 * and outputs that must fail, and makes sure after each that an existing file keeps its text. Both
 * take their paths from the test folder that the fixture inherits.
 */
#include "batch/harmonics_command.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/exit_status.hpp"
#include "tests/support/test_folder.hpp"

namespace ondrava::batch {
namespace {

namespace fs = std::filesystem;

class HarmonicsCommandTest : public ::testing::Test, public testing::TestFolder {
 protected:
  HarmonicsCommandTest() : TestFolder("ondrava-harmonics") {}

  // Two days of hourly M2 of 1 m at 30 degrees around 2 m.
  static std::string tide(bool withTimes) {
    std::ostringstream text;
    for (int t = 0; t < 48; ++t) {
      if (withTimes) text << t << ' ';
      text << 2 + std::cos((28.9841042 * t - 30) * 3.14159265358979 / 180) << '\n';
    }
    return text.str();
  }

  // Both streams are emptied first, so a test that runs several commands sees only the last one's
  // text.
  int run(const HarmonicsCommand& command) {
    out_.str("");
    messages_.str("");
    return runHarmonicsCommand(command, out_, messages_);
  }

  std::ostringstream out_, messages_;
};

TEST_F(HarmonicsCommandTest, TheTableTheCsvAndTheResiduals) {
  HarmonicsCommand command;
  command.input = write("tide.txt", tide(false));
  command.constituents = {mathematics::constituentNamed("M2")};
  ASSERT_EQ(run(command), kProcessed) << messages_.str();
  EXPECT_EQ(messages_.str(), "");
  // Without times the values count as hourly, so 48 of them span 47 steps and T is 47.0 hours.
  EXPECT_NE(out_.str().find("Файл считан: N=   48\nГармонический анализ, T=     47.0 ч\n"), std::string::npos)
      << out_.str();
  EXPECT_NE(out_.str().find("M2        28.9841042"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("без узловых поправок и астрономических аргументов"), std::string::npos);

  // The same command object goes on with M2 still chosen; only the input form and the outputs
  // change.
  command.input = write("timed.txt", tide(true));
  command.csv = true;
  command.residuals = path("residuals.csv");
  ASSERT_EQ(run(command), kProcessed) << messages_.str();
  std::istringstream csv(out_.str());
  std::string line;
  std::vector<std::string> rows;
  while (std::getline(csv, line)) {
    if (!line.starts_with("#")) rows.push_back(line);
  }
  // The header, Z0 for the mean level and M2. The command asked for M2 alone, so Z0 is added by
  // the analysis.
  ASSERT_EQ(rows.size(), 3u) << out_.str();
  EXPECT_EQ(rows[0], "constituent,speed_deg_per_h,amplitude,amplitude_error,phase_deg,phase_error_deg,signal_to_noise");
  const auto fields = [](const std::string& row) {
    std::vector<std::string> cells;
    std::istringstream cellsOf(row);
    // getline gives no cell for an empty field after the last comma. The Z0 row with its three
    // empty fields splits into six cells, not seven, so its size is only checked to be at least
    // four.
    for (std::string cell; std::getline(cellsOf, cell, ',');) cells.push_back(cell);
    return cells;
  };
  const std::vector<std::string> z0 = fields(rows[1]);
  const std::vector<std::string> m2 = fields(rows[2]);
  ASSERT_GE(z0.size(), 4u) << rows[1];
  EXPECT_TRUE(rows[1].ends_with(",,,")) << rows[1];  // no phase, phase error or ratio
  EXPECT_EQ(z0[0], "Z0");
  EXPECT_NEAR(std::stod(z0[2]), 2, 1e-5);
  ASSERT_EQ(m2.size(), 7u) << rows[2];
  EXPECT_EQ(m2[1], "28.9841042");
  EXPECT_NEAR(std::stod(m2[2]), 1, 1e-5);
  EXPECT_NEAR(std::stod(m2[4]), 30, 1e-3);
  std::ifstream residuals(command.residuals);
  std::getline(residuals, line);
  EXPECT_EQ(line, "t_h,value,fitted,residual");
  int count = 0;
  while (std::getline(residuals, line)) ++count;
  // One row for each value read; the header was taken off before counting.
  EXPECT_EQ(count, 48);
}

TEST_F(HarmonicsCommandTest, FailuresLeaveTheResidualFileAsItWas) {
  const std::string kept = write("kept.csv", "mine\n");
  struct Case {
    std::string input;
    std::string residuals;
    int status;
    std::string messages;
  };
  // In back.txt the times run 0, 1, 3, 2, so the fourth value is the one named. The six values
  // asked for in few.txt are two for each of three unknowns. The fifth case names one file as
  // input and output, which is a usage error, and the last fails only because its output folder
  // does not exist.
  const Case cases[] = {
      {write("back.txt", "0 1\n1 2\n3 3\n2 4\n4 5\n5 6\n"), kept, kReadFailure,
       "ondrava: Read failure in '" + path("back.txt") +
           "': value 4 is earlier than the one before it; the times must increase.\n"},
      {write("few.txt", "1\n2\n3\n"), kept, kReadFailure,
       "ondrava: '" + path("few.txt") + "' holds 3 values; the analysis needs at least 6 (two for each unknown).\n"},
      {write("empty.txt", "\n"), kept, kReadFailure,
       "ondrava: '" + path("empty.txt") + "' holds no values; nothing was computed.\n"},
      {write("bad.txt", "0 1\n1 x\n"), kept, kReadFailure,
       "ondrava: Read failure in '" + path("bad.txt") + "' after 1 records: a value that does not read as a number.\n"},
      {kept, kept, kUsageError,
       "ondrava: The output '" + kept + "' is an input file; it would be destroyed.\nTry 'ondrava --help'.\n"},
      {write("tide.txt", tide(false)), path("no/such/folder.csv"), kWriteFailure,
       "ondrava: Cannot create '" + path("no/such/folder.csv") + "': No such file or directory.\n"},
  };
  for (const Case& c : cases) {
    HarmonicsCommand command;
    command.input = c.input;
    command.residuals = c.residuals;
    EXPECT_EQ(run(command), c.status) << c.input;
    EXPECT_EQ(messages_.str(), c.messages);
    // Read again after every case, so a failure is pinned to the input that emptied or replaced
    // the file.
    std::ifstream file(kept);
    std::string text;
    std::getline(file, text);
    EXPECT_EQ(text, "mine") << c.input;
  }
}

}  // namespace
}  // namespace ondrava::batch
