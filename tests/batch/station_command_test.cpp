#include "batch/station_command.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "batch/exit_status.hpp"
#include "batch/station_files_command.hpp"
#include "formats/netcdf_library.hpp"
#include "tests/formats/argo_fixture.hpp"
#include "tests/stations/station_fixture.hpp"
#include "tests/support/test_folder.hpp"

namespace ondrava::batch {
namespace {

namespace fs = std::filesystem;
using stations::ctdCast;
using stations::readFile;
using stations::stationData;

class StationCommandTest : public ::testing::Test, public testing::TestFolder {
 protected:
  StationCommandTest() : TestFolder("ondrava-batch") {}

  int run(StationCommand command) {
    messages.str("");
    return runStationCommand(command, messages);
  }

  // The CSV of a run that is to succeed.
  std::string csvOf(StationCommand command) {
    command.output = path("t.csv");
    command.csv = true;
    EXPECT_EQ(run(command), kProcessed) << messages.str();
    return readFile(command.output);
  }

  StationCommand tableOf(const std::string& input, const std::string& output) const {
    StationCommand command;
    command.input = input;
    command.output = output;
    command.depthOrPressure = stations::DepthOrPressure::depth;
    return command;
  }

  std::ostringstream messages;
};

TEST_F(StationCommandTest, ExitStatusesAndTheirMessages) {
  const std::string good = stationData("free_form.txt");
  const std::string unreadable = write("bad.txt", "7 10.0 20.0 2\n0 10 35\n10 x1 35\n");
  const std::string firstHeader = write("bad_header.txt", "7 10.0 x 2\n0 10 35\n");
  const std::string decimalDegrees = write("decimal.txt", "7 60.75 20.0 1\n0 10 35\n");  // once 61°15'
  struct Case {
    std::string input, output;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {good, path("t.txt"), kProcessed,
       "Station 1 processed.\nStation 2 processed.\nFile processed: 2 stations, 5 levels.\n"},
      {path("missing.txt"), path("t.txt"), kReadFailure,
       "ondrava: Cannot open '" + path("missing.txt") + "': No such file or directory.\n"},
      {unreadable, path("t.txt"), kReadFailure,
       "ondrava: Read failure in '" + unreadable +
           "' at line 3 (station 7): a value that does not read as a number.\n"},
      // No station to name before the first header.
      {firstHeader, path("t.txt"), kReadFailure,
       "ondrava: Read failure in '" + firstHeader + "' at line 1: a value that does not read as a number.\n"},
      {good, "/dev/full", kWriteFailure, "ondrava: Write failure in '/dev/full': No space left on device.\n"},
      {good, path("no/such/folder/t.txt"), kWriteFailure,
       "ondrava: Cannot create '" + path("no/such/folder/t.txt") + "': No such file or directory.\n"},
      {unreadable, unreadable, kUsageError,
       "ondrava: The output '" + unreadable + "' is an input file; it would be destroyed.\nTry 'ondrava --help'.\n"},
      {folder().string(), path("t.txt"), kReadFailure,
       "ondrava: Cannot open '" + folder().string() + "': Is a directory.\n"},
      {decimalDegrees, path("t.txt"), kReadFailure,
       "ondrava: Read failure in '" + decimalDegrees +
           "' at line 1 (station 7): a position of 60 minutes or more (decimal degrees, not degrees.minutes?).\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(tableOf(c.input, c.output)), c.status) << c.input << " -> " << c.output;
    EXPECT_EQ(messages.str(), c.message);
  }
  EXPECT_EQ(readFile(unreadable), "7 10.0 20.0 2\n0 10 35\n10 x1 35\n");  // the refused output left its input alone
}

TEST_F(StationCommandTest, QuietAndRussian) {
  StationCommand command = tableOf(stationData("free_form.txt"), path("t.txt"));
  command.quiet = true;
  EXPECT_EQ(run(command), kProcessed);
  EXPECT_EQ(messages.str(), "");
  command.quiet = false;
  command.language = Language::russian;
  EXPECT_EQ(run(command), kProcessed);
  EXPECT_EQ(messages.str(),
            "Станция 1 обработана.\nСтанция 2 обработана.\nФайл обработан, станций: 2, горизонтов: 5.\n");
  // The messages that end a command, and the hint of a usage error, in Russian too.
  const std::string input = write("in.txt", readFile(command.input));
  StationCommand overwrite = tableOf(input, input);
  overwrite.language = Language::russian;
  EXPECT_EQ(run(overwrite), kUsageError);
  EXPECT_EQ(messages.str(),
            "ondrava: Выходной файл '" + input + "' совпадает с входным.\nПодробнее: ondrava --help.\n");
  EXPECT_EQ(messageLanguage(nullptr, "", "ru_RU.UTF-8"), Language::russian);
  EXPECT_EQ(messageLanguage("C", nullptr, "ru_RU.UTF-8"), Language::english);  // LC_ALL decides
  EXPECT_EQ(messageLanguage("", "ru", "en_GB.UTF-8"), Language::russian);
  EXPECT_EQ(messageLanguage(nullptr, nullptr, "rue"), Language::english);
}

// The fields of a line, without the CR that ends a CSV record.
std::vector<std::string> split(std::string line, char separator) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, separator);) fields.push_back(field);
  if (!line.empty() && line.back() == separator) fields.emplace_back();
  return fields;
}

// The CSV holds the table's values unrounded: each reads back to the
// value the fixed table prints, to its printed digits.
TEST_F(StationCommandTest, CsvRowsCarryTheTableValues) {
  StationCommand command = tableOf(stationData("endeavor88-st61.txt"), path("t.txt"));
  command.depthOrPressure = stations::DepthOrPressure::pressure;
  ASSERT_EQ(run(command), kProcessed);
  command.output = path("t.csv");
  command.csv = true;
  ASSERT_EQ(run(command), kProcessed);
  std::istringstream table(readFile(path("t.txt"))), csv(readFile(path("t.csv")));
  std::string header, row, line;
  std::getline(csv, header);
  EXPECT_EQ(header,
            "station,latitude_deg,longitude_deg,pressure_dbar,depth_m,temperature_C,salinity_psu,"
            "potential_temperature_C,potential_density_anomaly_kg_m3,density_anomaly_kg_m3,"
            "conventional_specific_volume_1e-6_m3_kg,specific_volume_anomaly_m3_kg,sound_speed_m_s,"
            "heat_capacity_J_kg_C\r");
  std::getline(table, line);  // the station line
  constexpr int kDecimals[] = {1, 1, 3, 3, 3, 3, 3, 3, 10, 1, 1};
  int rows = 0;
  while (std::getline(csv, row)) {
    ASSERT_TRUE(std::getline(table, line));
    const auto fields = split(row, ',');
    ASSERT_EQ(fields.size(), 14u) << row;
    EXPECT_EQ(fields[0], "61");
    EXPECT_EQ(fields[1], "36.66717");   // 36°40.03'
    EXPECT_EQ(fields[2], "-70.99317");  // -70°59.59'
    for (int j = 0; j < 11; ++j) {
      const double value = std::stod(fields[3 + j]);
      const double printed = std::stod(line.substr(7 * j, 7)) * (j == 8 ? 1e-8 : 1.0);
      EXPECT_NEAR(value, printed, 0.5 * std::pow(10.0, -kDecimals[j]) * 1.0001) << row << " column " << j + 1;
    }
    ++rows;
  }
  EXPECT_EQ(rows, 31);
  EXPECT_FALSE(std::getline(table, line));
}

// Every mode's CSV: a header naming the columns, a row per level, and the
// values read back to what the station gives.
TEST_F(StationCommandTest, CsvOfEveryMode) {
  const std::string input = stationData("endeavor88-st61.txt");
  std::istringstream station(readFile(input));
  std::string line;
  std::getline(station, line);
  std::vector<std::vector<std::string>> levels;
  while (std::getline(station, line)) levels.push_back(split(line, ' '));
  for (const auto mode : {stations::RunMode::tableI, stations::RunMode::tableII, stations::RunMode::winterConvection}) {
    StationCommand command = tableOf(input, path("t.csv"));
    command.mode = mode;
    command.depthOrPressure = stations::DepthOrPressure::pressure;
    command.csv = true;
    ASSERT_EQ(run(command), kProcessed) << messages.str();
    std::istringstream csv(readFile(path("t.csv")));
    std::getline(csv, line);
    const auto names = split(line, ',');
    ASSERT_GE(names.size(), 6u);
    EXPECT_EQ(std::vector(names.begin(), names.begin() + 3),
              (std::vector<std::string>{"station", "latitude_deg", "longitude_deg"}));
    const auto column = [&](const std::string& name) {
      return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    };
    std::size_t row = 0;
    while (std::getline(csv, line)) {
      const auto fields = split(line, ',');
      ASSERT_EQ(fields.size(), names.size()) << line;
      ASSERT_LT(row, levels.size());
      EXPECT_EQ(std::stof(fields.at(column("temperature_C"))), std::stof(levels[row][1])) << line;
      EXPECT_EQ(std::stof(fields.at(column("salinity_psu"))), std::stof(levels[row][2])) << line;
      ++row;
    }
    EXPECT_EQ(row, levels.size()) << static_cast<int>(mode);
  }
}

// A value the fixed table marks as not computed (-99.99, -99) is an empty
// field in CSV: a spreadsheet must not average the markers in.
TEST_F(StationCommandTest, CsvLeavesNotComputedFieldsEmpty) {
  StationCommand command = tableOf(write("one.txt", "5 10.0 20.0 1\n0 10 35\n"), path("t.csv"));
  command.mode = stations::RunMode::tableII;
  command.csv = true;
  ASSERT_EQ(run(command), kProcessed) << messages.str();
  const std::string csv = readFile(path("t.csv"));
  const std::string row = csv.substr(csv.find('\n') + 1);
  EXPECT_EQ(row, "5,10,20,0,0,10,35,,,,1.9249763e-08,,,,0,0\r\n");
}

// The winter-convection CSV has the station's results on every row, to be
// read without the summary lines; the values were worked out from the
// definitions in double precision (EOS-80 at the surface). Without a layer
// down to a convection depth the freezing index and temperature are empty.
TEST_F(StationCommandTest, ConvectionCsvRepeatsTheStationResults) {
  StationCommand command = tableOf(write("arctic.txt",
                                         "1 72.00 -150.00 3\n0 -1.765 34.00\n50 -1.765 34.00\n100 1.0 34.80\n"
                                         "2 75.30 10.00 5\n0 -1.56 34.25\n60 -1.53 34.262\n100 -0.36 34.60\n"
                                         "300 1.20 34.877\n1000 0.64 34.882\n"
                                         "3 75.00 10.00 4\n0 8.0 35.0\n50 6.0 35.0\n200 4.0 35.0\n500 3.0 35.0\n"
                                         "4 72.00 -150.00 3\n0 -1.9 34.00\n50 -1.9 34.00\n100 1.0 34.80\n"),
                                   "");
  command.mode = stations::RunMode::winterConvection;
  struct Expected {
    int levels;
    double depth, freezingIndex, freezingTemperature;  // m, J/m², °C; NaN for an empty field
  };
  const std::map<int, Expected> stations = {
      {1, {3, 50.3571, 0.22142e8, -1.86508}},
      {2, {5, 61.1328, 0.87423e8, -1.87976}},
      {3, {4, -500.0, NAN, NAN}},  // cooling alone mixes it to the bottom
      {4, {3, 0.0, NAN, NAN}},     // below its freezing point: it never sinks
  };
  std::istringstream csv(csvOf(command));
  std::string line;
  std::getline(csv, line);
  const auto names = split(line, ',');
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(std::vector(names.end() - 3, names.end()),
            (std::vector<std::string>{"convection_depth_m", "freezing_index_J_m2", "freezing_temperature_C"}));
  const auto near = [](const std::string& field, double expected, double tolerance) {
    return std::isnan(expected) ? field.empty() : !field.empty() && std::fabs(std::stod(field) - expected) <= tolerance;
  };
  std::map<int, int> rows;
  while (std::getline(csv, line)) {
    const auto fields = split(line, ',');
    ASSERT_EQ(fields.size(), names.size()) << line;
    const int station = std::stoi(fields[0]);
    ASSERT_TRUE(stations.contains(station)) << line;
    const Expected& expected = stations.at(station);
    const std::size_t last = fields.size();
    EXPECT_TRUE(near(fields[last - 3], expected.depth, 0.05)) << line;
    EXPECT_TRUE(near(fields[last - 2], expected.freezingIndex, 0.002e8)) << line;
    EXPECT_TRUE(near(fields[last - 1], expected.freezingTemperature, 1e-4)) << line;
    ++rows[station];
  }
  for (const auto& [station, expected] : stations) EXPECT_EQ(rows[station], expected.levels) << station;
}

// A value that rounds to zero is written without a minus sign in the
// tables and their CSV (these lines had "-0.00", "-0.0" and "-0").
TEST_F(StationCommandTest, NoNegativeZerosInTablesOrCsv) {
  const std::string surface = write("surface.txt", "1 10.00 -0.00 1\n0 5.5 34.1\n2 -0.001 20.00 1\n0 5.5 34.1\n");
  const std::string real = stationData("endeavor88-st61.txt");
  struct Case {
    stations::RunMode mode;
    std::string input;
    bool csv;
    std::size_t line;
    std::string expected;
  };
  const Case cases[] = {
      {stations::RunMode::winterConvection, surface, false, 1,
       "    0.  5.50 34.10  0.00    0.00  0.00  0.00    0.00    0.00"},
      {stations::RunMode::winterConvection, surface, false, 5, "  2   0.00   20.00  1"},
      {stations::RunMode::winterConvection, surface, true, 1, "1,10,0,0,5.5,34.1,-0.00028133392,0,0,0,0,0,0,,\r"},
      {stations::RunMode::tableII, real, false, 26,
       " 1770. 1750.  4.028 34.973    12.6    11.2     0.0  1.435278.00   0.64    1.1 20.96 125.1"},
      {stations::RunMode::tableII, real, true, 1,
       "61,36.66717,-70.99317,0,0,25.698,35.221,6.709592e-08,0,0,6.709592e-08,,0.4645754,0.58435136,0,0\r"},
  };
  for (const Case& c : cases) {
    StationCommand command = tableOf(c.input, path("t.txt"));
    command.mode = c.mode;
    command.csv = c.csv;
    ASSERT_EQ(run(command), kProcessed) << messages.str();
    std::istringstream table(readFile(path("t.txt")));
    std::string line;
    for (std::size_t i = 0; i <= c.line; ++i) std::getline(table, line);
    EXPECT_EQ(line, c.expected) << c.input << " line " << c.line;
  }
}

// Positions read in decimal degrees come back as they were written, not
// with the noise of their degrees.minutes float (60.250004).
TEST_F(StationCommandTest, CsvPositionsAsRead) {
  StationCommand command = tableOf(write("cast.csv",
                                         "Station,Latitude,Longitude,PRES,TEMP,PSAL\n"
                                         "7,60.25,-5.5,2,10.5,35.1\n"
                                         "8,45.4512,-30.1234,2,10.5,35.1\n"
                                         "9,75.5,-175.25,2,10.5,35.1\n"),
                                   path("t.csv"));
  command.depthOrPressure = stations::DepthOrPressure::pressure;
  command.csv = true;
  ASSERT_EQ(run(command), kProcessed) << messages.str();
  const std::string csv = readFile(path("t.csv"));
  EXPECT_NE(csv.find("\n7,60.25,-5.5,2,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\n8,45.4512,-30.1234,2,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\n9,75.5,-175.25,2,"), std::string::npos) << csv;  // once 75.50001, -175.24998
  // Degrees.minutes of a station file to the decimal degrees they are.
  StationCommand minutes = tableOf(write("dm.txt", "1 75.30 -175.15 1\n0 10 35\n"), path("dm.csv"));
  minutes.csv = true;
  ASSERT_EQ(run(minutes), kProcessed) << messages.str();
  EXPECT_NE(readFile(path("dm.csv")).find("\n1,75.5,-175.25,0,"), std::string::npos) << readFile(path("dm.csv"));
}

// Argo files and casts are recognised without --format and without
// --depths or --pressures; what does not fit is said with its status.
TEST_F(StationCommandTest, ArgoFilesAndCastsFromTheirFirstBytes) {
  const std::string argo = write("profile.nc", formats::argoFile("no_levels"));
  const std::string cast = write("cast.csv", "# cast\nPRES,TEMP,PSAL\n5,18.5,35.6\n50,x,35.62\n");
  const std::string halfCast = write("half.csv", "PRES,TEMP\n5,18.5\n");
  struct Case {
    StationCommand command;
    int status;
    std::string message;
  };
  StationCommand argoDepths = tableOf(argo, path("t.txt"));
  StationCommand argoTable = argoDepths;
  argoTable.depthOrPressure.reset();
  StationCommand layoutUnsaid = argoTable;
  layoutUnsaid.input = stationData("free_form.txt");
  StationCommand castTable = argoTable;
  castTable.input = cast;
  castTable.cast.latitude = 60.5;
  castTable.cast.longitude = 5.0;
  StationCommand placeless = argoTable;  // once at latitude 0 and longitude 0
  placeless.input = write("placeless.csv", "PRES,TEMP,PSAL\n5,18.5,35.6\n");
  StationCommand halfCastTable = argoTable;
  halfCastTable.input = halfCast;
  StationCommand argoLong = argoTable;
  argoLong.input = write("core_r.nc", formats::argoFile("core_r"));
  // Once processed, the file's N_LEVELS overriding it: --max-levels now caps every station.
  StationCommand argoSmallTable = argoLong;
  argoSmallTable.maxLevels = 2;
  // Once a division by zero inside the netCDF library.
  StationCommand argoDamaged = argoTable;
  argoDamaged.input = write("damaged.nc", formats::profilesOfTwoToTheSixtyThird());
  const Case cases[] = {
      {argoTable, kProcessed,
       "Station 40 skipped: no usable level.\nStation 41 processed.\nFile processed: 1 station, 2 levels.\n"},
      {argoDepths, kUsageError, "ondrava: Argo profiles give pressures, not depths\nTry 'ondrava --help'.\n"},
      {argoLong, kProcessed, "Station 12 processed.\nFile processed: 1 station, 4 levels.\n"},
      {argoSmallTable, kReadFailure,
       "ondrava: Read failure in '" + argoLong.input +
           "' in profile 1 (station 12): more levels than 2 (--max-levels).\n"},
      {argoDamaged, kReadFailure,
       "ondrava: Read failure in '" + argoDamaged.input +
           "': a damaged or truncated netCDF file: dimension 'N_PROF' is 9223372036854775808 long, longer than the "
           "file.\n"},
      {castTable, kReadFailure,
       "ondrava: Read failure in '" + cast + "' at line 4 (station 1): a value that does not read as a number.\n"},
      {placeless, kReadFailure,
       "ondrava: Read failure in '" + placeless.input +
           "' at line 1: no latitude column and no --lat: give the position with --lat and --lon.\n"},
      {halfCastTable, kReadFailure,
       "ondrava: Read failure in '" + halfCast +
           "' at line 1: no salinity column (salinity, sal, psal, or --columns s=NAME).\n"},
      {layoutUnsaid, kUsageError,
       "ondrava: say whether the file gives depths or pressures: --depths or --pressures\nTry 'ondrava --help'.\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.command), c.status) << c.command.input;
    EXPECT_EQ(messages.str(), c.message);
  }
  StationCommand csv = argoTable;
  csv.csv = true;
  csv.output = path("t.csv");
  ASSERT_EQ(run(csv), kProcessed);
  const std::string table = readFile(path("t.csv"));
  EXPECT_TRUE(table.starts_with(
      "station,latitude_deg,longitude_deg,platform,time_utc,pressure_dbar,depth_m,temperature_ITS90_C,"));
  // The file names neither its float nor the profile's time.
  EXPECT_NE(table.find(",heat_capacity_J_kg_C,source\r\n41,0.5,0.5,,,5,"), std::string::npos) << table;
  EXPECT_NE(table.find(",20,35,19.99"), std::string::npos) << table;  // ITS-90 as read
}

// The options of casts choose CSV, yet a file that shows another kind (or
// no cast, and --columns names none) is what it shows, and they are
// refused for it with what it is, the input left unread and no table made.
TEST_F(StationCommandTest, TheOptionsOfCastsAreRefusedForOtherFiles) {
  const std::string freeForm = stationData("free_form.txt");
  const std::string argo = write("profile.nc", formats::argoFile("core_r"));
  const std::string zip = stationData("../exchange/33RR20230601_ct1.zip");
  const std::string belong = " to CSV casts, .cnv files and ODV spreadsheets";
  const std::string unplaced = belong + " without a position of their own";
  const std::string argoIs = "' is an Argo file, whose profiles carry their own positions";
  const std::string zipIs = "' is an exchange CTD file";
  formats::CastOptions lat, lon, latLon, missing;
  lat.latitude = 5.0;
  lon.longitude = 3.0;
  latLon = lat;
  latLon.longitude = 3.0;
  missing.missing = {"-999"};
  struct Case {
    std::string input;
    std::optional<formats::InputFormat> format;  // as the options of casts choose, or --format csv
    formats::CastOptions cast;
    std::string said;
  };
  const Case cases[] = {
      {freeForm, formats::InputFormat::csv, lat,
       "--lat belongs" + unplaced + "; '" + freeForm +
           "' shows no header row of a cast and is read as a station file of layout 1"},
      {argo, formats::InputFormat::csv, latLon, "--lat and --lon belong" + unplaced + "; '" + argo + argoIs},
      {argo, std::nullopt, lon, "--lon belongs" + unplaced + "; '" + argo + argoIs},
      {zip, formats::InputFormat::csv, latLon,
       "--lat and --lon belong" + unplaced + "; '" + zip + zipIs + ", whose casts carry their own positions"},
      {zip, formats::InputFormat::csv, missing, "--missing belongs" + belong + "; '" + zip + zipIs},
  };
  for (const Case& c : cases) {
    StationCommand command = tableOf(c.input, path("t.txt"));
    command.format = c.format;
    command.cast = c.cast;
    EXPECT_EQ(run(command), kUsageError) << c.input;
    EXPECT_EQ(messages.str(), "ondrava: " + c.said + "\nTry 'ondrava --help'.\n");
    EXPECT_FALSE(fs::exists(path("t.txt"))) << c.input;
  }
  // Columns named make the file a cast, whatever it shows not.
  StationCommand named = tableOf(write("named.csv", "p;t;s\n5;18,5;35,6\n"), path("t.csv"));
  named.format = formats::InputFormat::csv;
  named.depthOrPressure.reset();
  named.cast.columns = {"p", "", "t", "s"};
  named.cast.latitude = 60.5;
  named.cast.longitude = 5.0;
  EXPECT_EQ(run(named), kProcessed) << messages.str();
}

// An Argo file is read whole: from a pipe up to the limit, refused past it
// (/dev/zero grew the program by gigabytes); a regular file within its
// size, whatever the limit.
TEST_F(StationCommandTest, AStreamIsReadUpToItsLimit) {
  const std::string profile = formats::argoFile("core_r");
  const std::string pipe = path("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  struct Case {
    std::string bytes;
    std::uint64_t limit;
    int status;
    std::string message;
  };
  const std::string past = "ondrava: Read failure in '" + pipe + "': more than ";
  const Case cases[] = {
      {profile, profile.size(), kProcessed, "Station 12 processed.\nFile processed: 1 station, 4 levels.\n"},
      {profile, profile.size() - 1, kReadFailure,
       past + std::to_string(profile.size() - 1) + " bytes from a stream (--max-input-size raises the limit).\n"},
      {std::string("CDF\1", 4) + std::string(3000, '\0'), 2048, kReadFailure,
       past + "2048 bytes from a stream (--max-input-size raises the limit).\n"},
  };
  for (const Case& c : cases) {
    // Less than the pipe takes at once: the writer ends however much is read.
    std::thread writer([&pipe, &c] { std::ofstream(pipe, std::ios::binary) << c.bytes; });
    StationCommand command = tableOf(pipe, path("t.txt"));
    command.depthOrPressure.reset();
    command.maxInputSize = c.limit;
    EXPECT_EQ(run(command), c.status);
    writer.join();
    EXPECT_EQ(messages.str(), c.message);
  }
  StationCommand file = tableOf(write("core_r.nc", profile), path("t.txt"));
  file.depthOrPressure.reset();
  file.maxInputSize = 1;
  EXPECT_EQ(run(file), kProcessed) << messages.str();
}

// LATITUDE 99999 was read as 0°00' and the profile processed; it is now
// skipped with its reason, in either language.
TEST_F(StationCommandTest, ArgoProfileWithoutAUsablePositionIsSkipped) {
  StationCommand command = tableOf(write("fill.nc", formats::argoFile("position_fill")), path("t.txt"));
  command.depthOrPressure.reset();
  ASSERT_EQ(run(command), kProcessed);
  EXPECT_EQ(messages.str(),
            "Station 1 skipped: no usable position.\nStation 2 skipped: no usable position.\n"
            "Station 3 skipped: no usable position.\nStation 4 processed.\nFile processed: 1 station, 1 level.\n");
  command.language = Language::russian;
  command.quiet = true;
  ASSERT_EQ(run(command), kProcessed);
  EXPECT_EQ(messages.str(),
            "Станция 1 пропущена: нет годных координат.\nСтанция 2 пропущена: нет годных координат.\n"
            "Станция 3 пропущена: нет годных координат.\n");
  const std::string table = readFile(path("t.txt"));
  EXPECT_EQ(table.find("   0.00"), std::string::npos) << table;
}

// The rows of two floats' profiles of the same cycle numbers are told
// apart by their platform and time, in the CSV and in the table's notes.
TEST_F(StationCommandTest, ArgoRowsNameTheirPlatformAndTime) {
  StationCommand command = tableOf(write("identity.nc", formats::argoFile("identity")), path("t.csv"));
  command.depthOrPressure.reset();
  command.csv = true;
  ASSERT_EQ(run(command), kProcessed) << messages.str();
  const std::string csv = readFile(path("t.csv"));
  EXPECT_TRUE(csv.starts_with("station,latitude_deg,longitude_deg,platform,time_utc,pressure_dbar,")) << csv;
  for (const char* row :
       {"\n1,10.5,20.5,6902746,1950-01-01T00:00:00Z,5,", "\n2,10.5,20.5,6902746,2020-01-01T12:00:00Z,5,",
        "\n1,10.5,20.5,3901938,1949-12-31T00:00:00Z,5,", "\n3,10.5,20.5,3901938,,5,"}) {
    EXPECT_NE(csv.find(row), std::string::npos) << row << "\n" << csv;
  }
  command.csv = false;
  command.output = path("t.txt");
  ASSERT_EQ(run(command), kProcessed) << messages.str();
  const std::string table = readFile(path("t.txt"));
  EXPECT_NE(table.find("\n# platform 3901938 cycle 1 1949-12-31T00:00:00Z: PRES (mode R)"), std::string::npos) << table;
  EXPECT_NE(table.find("\n# platform 3901938 cycle 3 time unknown: PRES (mode R)"), std::string::npos) << table;
}

// A spreadsheet's cast, semicolons and decimal commas, with the bad flag of
// its CTD (once 0 °C), a NaN (once a read failure) and a marker of the
// user's: those levels are left out and counted in the note.
TEST_F(StationCommandTest, CastsWithMissingValuesAndDecimalCommas) {
  StationCommand command = tableOf(write("spreadsheet.csv",
                                         "Lat;Lon;PRES;TEMP;PSAL\n"
                                         "60,5;-5,25;1,000;12,9825;35,1999\n"
                                         "60,5;-5,25;10;-9,990e-29;35,2\n"
                                         "60,5;-5,25;20;NaN;35,2\n"
                                         "60,5;-5,25;30;12,5;-99\n"
                                         "60,5;-5,25;50;12,25;35,21\n"),
                                   path("t.txt"));
  command.depthOrPressure.reset();
  command.cast.missing = {"-99"};
  ASSERT_EQ(run(command), kProcessed) << messages.str();
  EXPECT_EQ(messages.str(), "Station 1 processed.\nFile processed: 1 station, 2 levels.\n");
  const std::string table = readFile(path("t.txt"));
  EXPECT_NE(
      table.find("# columns PRES; TEMP; PSAL; left out 3 of 5 levels with a missing value\n  1  60.30   -5.15  2\n"),
      std::string::npos)
      << table;
  EXPECT_NE(table.find("\n    1.0    1.0 12.983 35.200 "), std::string::npos) << table;
  EXPECT_NE(table.find("\n   50.0   49.5 12.250 35.210 "), std::string::npos) << table;
}

// Each row of a table without its last field, the source of its levels.
std::string withoutSources(const std::string& csv) {
  std::istringstream rows(csv);
  std::string row, result;
  while (std::getline(rows, row)) result += row.substr(0, row.rfind(',')) + '\n';
  return result;
}

// A .cnv cast gives the table the same levels given as a CSV cast gives,
// recognised from its header or named, in every mode.
TEST_F(StationCommandTest, CnvCastsAsTheSameLevelsOfACsvCast) {
  const std::string cnv = stationData("../cnv/cast.cnv");
  const std::string csv = write("cast.csv",
                                "station,lat,lon,prDM,t090C,sal00\n"
                                "12,60.255,-5.17,1,12.9825,35.1999\n12,60.255,-5.17,10,12.81,35.201\n"
                                "12,60.255,-5.17,50,11.25,35.21\n12,60.255,-5.17,100,9.875,35.23\n"
                                "12,60.255,-5.17,250,7.125,35.18\n12,60.255,-5.17,500,5.5,35.12\n");
  for (const stations::RunMode mode :
       {stations::RunMode::tableI, stations::RunMode::tableII, stations::RunMode::winterConvection}) {
    StationCommand command = tableOf(cnv, "");
    command.depthOrPressure.reset();
    command.mode = mode;
    const std::string fromCnv = csvOf(command);
    EXPECT_NE(fromCnv.find(",file " + cnv + "; columns prDM; t090C; sal00; left out 0 of 6 levels"), std::string::npos)
        << fromCnv;
    command.format = formats::InputFormat::cnv;
    EXPECT_EQ(csvOf(command), fromCnv);
    command.format.reset();
    command.input = csv;
    EXPECT_EQ(withoutSources(csvOf(command)), withoutSources(fromCnv));
  }
  // A position given to a cast without its NMEA lines, and its refusal without one.
  const std::string placeless = write("placeless.cnv",
                                      "# name 0 = prDM: Pressure\n# name 1 = t090C: Temperature\n"
                                      "# name 2 = sal00: Salinity\n*END*\n1 10 35\n");
  StationCommand command = tableOf(placeless, path("t.txt"));
  command.depthOrPressure.reset();
  EXPECT_EQ(run(command), kReadFailure);
  EXPECT_EQ(messages.str(),
            "ondrava: Read failure in '" + placeless +
                "' at line 4: no latitude column and no --lat: give the position with --lat and --lon.\n");
  command.format = formats::InputFormat::csv;  // as --lat alone chooses
  command.cast.latitude = 60.5;
  command.cast.longitude = -5.25;
  EXPECT_EQ(run(command), kProcessed) << messages.str();
  EXPECT_NE(readFile(path("t.txt")).find("\n  1  60.30   -5.15  1\n"), std::string::npos) << readFile(path("t.txt"));
}

// An exchange CTD file of this header and these data rows.
std::string exchangeCast(const std::string& headers, const std::string& rows,
                         const std::string& units = "DBAR,,ITS-90,,PSS-78,") {
  const long count = std::count(headers.begin(), headers.end(), '\n') + 1;
  return "CTD,20230615EXAMPLE\n# by hand\nNUMBER_HEADERS = " + std::to_string(count) + "\n" + headers +
         "CTDPRS,CTDPRS_FLAG_W,CTDTMP,CTDTMP_FLAG_W,CTDSAL,CTDSAL_FLAG_W\n" + units + "\n" + rows + "END_DATA\n";
}

// The rows of a CSV table without the identity and source fields.
std::vector<std::string> valueRows(const std::string& csv, bool identity) {
  std::vector<std::string> rows;
  std::istringstream lines(csv);
  std::string row;
  std::getline(lines, row);  // the names
  while (std::getline(lines, row)) {
    if (row.ends_with('\r')) row.pop_back();
    row.erase(row.ends_with('"') ? row.rfind(",\"") : row.rfind(','));
    if (identity) {
      std::size_t third = 0;
      for (int i = 0; i < 3; ++i) third = row.find(',', third) + 1;
      row.erase(third, row.find(',', row.find(',', third) + 1) + 1 - third);
    }
    rows.push_back(row);
  }
  return rows;
}

// The zip of the two casts, members out of order, gives the values of the
// same levels given as a CSV cast; a file alone is the cast it holds.
TEST_F(StationCommandTest, ExchangeCastsAndAZipOfThemAsTheSameCsvCast) {
  StationCommand zip;
  zip.input = stationData("../exchange/33RR20230601_ct1.zip");
  StationCommand cast = zip;
  cast.input = stationData("../casts/two_stations.csv");
  const std::string zipCsv = csvOf(zip);
  EXPECT_EQ(messages.str(), "Station 7 processed.\nStation 8 processed.\nFile processed: 2 stations, 5 levels.\n");
  EXPECT_EQ(valueRows(zipCsv, true), valueRows(csvOf(cast), false));
  EXPECT_TRUE(zipCsv.starts_with("station,latitude_deg,longitude_deg,platform,time_utc,pressure_dbar,")) << zipCsv;
  EXPECT_NE(zipCsv.find("\r\n8,60.5,-5.75,,2023-06-03T09:30:00Z,100,"), std::string::npos) << zipCsv;
  EXPECT_NE(zipCsv.find(",33RR20230601_00008_00001_ct1.csv: station 8 cast 1: columns CTDPRS; CTDTMP [ITS-90]; "
                        "CTDSAL; left out 1 of 3 levels with a flag of 3/4/9 or -999\r\n"),
            std::string::npos)
      << zipCsv;
  StationCommand one = zip;
  one.input = stationData("../exchange/33RR20230601_00007_00001_ct1.csv");
  const std::vector<std::string> castRows = valueRows(csvOf(cast), false);
  EXPECT_EQ(valueRows(csvOf(one), true), std::vector<std::string>(castRows.begin(), castRows.begin() + 3));
}

// An ODV spreadsheet, recognised from its header row or named, gives in
// every mode the values of the same levels written as a CSV cast, with the
// dates of its stations; one without its position is skipped.
// Simple CSV readers (numpy's genfromtxt) split rows at every comma: the
// notes of every format hold none, so every row splits into the header's
// fields. A comma of the user's own, in a file name, is still quoted.
TEST_F(StationCommandTest, CsvRowsOfEveryFormatSplitAtEveryComma) {
  const std::string cnv = write("cast,one.cnv", readFile(stationData("../cnv/cast.cnv")));
  const std::string inputs[] = {stationData("../casts/two_stations.csv"),
                                stationData("../exchange/33RR20230601_00007_00001_ct1.csv"),
                                stationData("../exchange/33RR20230601_ct1.zip"),
                                stationData("../odv/two_stations.txt"),
                                write("identity.nc", formats::argoFile("identity")),
                                write("multi.nc", formats::argoFile("multi"))};
  for (const std::string& input : inputs) {
    StationCommand command = tableOf(input, "");
    command.depthOrPressure.reset();
    std::istringstream csv(csvOf(command));
    std::string header;
    std::getline(csv, header);
    const auto fields = std::count(header.begin(), header.end(), ',');
    EXPECT_TRUE(header.ends_with(",source\r")) << input;
    int rows = 0;
    for (std::string row; std::getline(csv, row); ++rows) {
      EXPECT_EQ(std::count(row.begin(), row.end(), ','), fields) << input << ": " << row;
      EXPECT_EQ(row.find('"'), std::string::npos) << input << ": " << row;
    }
    EXPECT_GT(rows, 0) << input;
  }
  StationCommand command = tableOf(cnv, "");
  command.depthOrPressure.reset();
  EXPECT_NE(csvOf(command).find(",\"file " + cnv + "; columns prDM; t090C; sal00; left out 0 of 6 levels"),
            std::string::npos);
}

TEST_F(StationCommandTest, OdvSpreadsheetsAsTheSameCsvCast) {
  const std::string cast = write("cast.csv",
                                 "Station,Latitude,Longitude,Depth,Temperature,Salinity\n"
                                 "12,56.5,-52.25,0,4.25,34.6\n12,56.5,-52.25,10,4.1,34.75\n"
                                 "12,56.5,-52.25,50,3.8,34.82\n12,56.5,-52.25,100,3.55,34.88\n"
                                 "2,57.25,-50.5,0,5.5,34.5\n2,57.25,-50.5,20,5.0,34.6\n2,57.25,-50.5,200,3.9,34.9\n");
  for (const stations::RunMode mode :
       {stations::RunMode::tableI, stations::RunMode::tableII, stations::RunMode::winterConvection}) {
    StationCommand odv = tableOf(stationData("../odv/two_stations.txt"), "");
    odv.depthOrPressure.reset();
    odv.mode = mode;
    const std::string fromOdv = csvOf(odv);
    EXPECT_EQ(messages.str(), "Station 12 processed.\nStation 2 processed.\nFile processed: 2 stations, 7 levels.\n");
    EXPECT_NE(fromOdv.find("\r\n2,57.25,-50.5,,2021-06-16T14:05:10Z,"), std::string::npos) << fromOdv;
    odv.format = formats::InputFormat::odv;
    EXPECT_EQ(csvOf(odv), fromOdv);
    StationCommand csv = odv;
    csv.format.reset();
    csv.input = cast;
    EXPECT_EQ(valueRows(fromOdv, true), valueRows(csvOf(csv), false)) << static_cast<int>(mode);
  }
  StationCommand unplaced =
      tableOf(write("unplaced.txt", readFile(stationData("../odv/two_stations.txt")) +
                                        "AR07W\t13\tC\t2021-06-17\t\t\t3000\t0\t1\t5\t1\t34.5\t1\n"),
              path("t.txt"));
  unplaced.depthOrPressure.reset();
  EXPECT_EQ(run(unplaced), kProcessed);
  EXPECT_EQ(messages.str(),
            "Station 12 processed.\nStation 2 processed.\nStation 13 skipped: no usable position.\n"
            "File processed: 2 stations, 7 levels.\n");
  // A position given is the one of a station without its own, as the
  // options of casts choose (CSV unless the file shows it is a spreadsheet).
  unplaced.format = formats::InputFormat::csv;
  unplaced.cast.latitude = 58.5;
  unplaced.cast.longitude = -49.25;
  EXPECT_EQ(run(unplaced), kProcessed) << messages.str();
  EXPECT_NE(readFile(path("t.txt")).find("\n 13  58.30  -49.15  1\n"), std::string::npos) << readFile(path("t.txt"));
}

TEST_F(StationCommandTest, ExchangeLevelsLeftOutAndCastsRefused) {
  const std::string place = "STNNBR = 12\nCASTNO = 2\nLATITUDE = 60.5\nLONGITUDE = -5.25\n";
  const std::string good = "1.0,2,12.0000,2,35.2000,2\n";
  struct Case {
    std::string name;
    std::string text;
    int status;
    std::string message;
    std::string note;  // in the table
  };
  const Case cases[] = {
      {"missing.csv", exchangeCast(place, good + "10.0,2,-999.0000,1,35.2000,2\n"), kProcessed,
       "Station 12 processed.\nFile processed: 1 station, 1 level.\n", "left out 1 of 2 levels"},
      {"flagged.csv", exchangeCast(place, good + "10.0,2,11.9,2,35.2,4\n20.0,2,11.8,3,35.2,2\n"), kProcessed,
       "Station 12 processed.\nFile processed: 1 station, 1 level.\n", "left out 2 of 3 levels"},
      {"placeless.csv", exchangeCast("STNNBR = 12\nLATITUDE = -999\nLONGITUDE = -5.25\n", good), kProcessed,
       "Station 12 skipped: no usable position.\nFile processed: 0 stations, 0 levels.\n", ""},
      {"named.csv", exchangeCast("STNNBR = A7\nLATITUDE = 60.5\nLONGITUDE = -5.25\n", good), kProcessed,
       "Station 1 processed.\nFile processed: 1 station, 1 level.\n", "# station A7 cast unknown: columns"},
      {"no_salinity.csv", exchangeCast(place, good).replace(exchangeCast(place, good).find("CTDSAL,"), 6, "SALNTY"),
       kReadFailure, "at line 8: no column CTDSAL in the row of names.\n", ""},
      {"text.csv", exchangeCast(place, "1.0,2,warm,2,35.2,2\n"), kReadFailure,
       "at line 10: a value that is not a number.\n", ""},
      {"cut.csv", exchangeCast(place, good).substr(0, exchangeCast(place, good).size() - 9), kReadFailure,
       "at line 10: cut off before END_DATA.\n", ""},
  };
  for (const Case& c : cases) {
    StationCommand command;
    command.input = write(c.name, c.text);
    command.output = path("t.txt");
    EXPECT_EQ(run(command), c.status) << c.name;
    EXPECT_TRUE(messages.str().ends_with(c.message)) << c.name << ": " << messages.str();
    if (!c.note.empty()) {
      EXPECT_NE(readFile(path("t.txt")).find(c.note), std::string::npos) << c.name;
    }
  }
  // Units of IPTS-68 are converted to the table's ITS-90.
  StationCommand ipts68;
  ipts68.input = write("ipts68.csv", exchangeCast(place, "1.0,2,12.0029,2,35.2000,2\n", "DBAR,,IPTS-68,,PSS-78,"));
  ipts68.output = path("t.txt");
  ASSERT_EQ(run(ipts68), kProcessed) << messages.str();
  EXPECT_NE(readFile(path("t.txt")).find("\n    1.0    1.0 12.000 35.200 "), std::string::npos)
      << readFile(path("t.txt"));
  ipts68.depthOrPressure = stations::DepthOrPressure::depth;
  EXPECT_EQ(run(ipts68), kUsageError);
  EXPECT_EQ(messages.str(), "ondrava: exchange CTD files give pressures (CTDPRS), not depths\nTry 'ondrava --help'.\n");
}

// Free-form stations of varied depth, every seventh with levels that do not
// go down (not processable), then `ending`; values apart by blanks, tabs or
// commas, some reads across two lines, some lines with a value to ignore.
std::string manyStations(int count, const std::string& ending) {
  const char* const apart[] = {" ", "\t", ",", "\n", " ,\t"};
  std::string file;
  for (int n = 1; n <= count; ++n) {
    const int levels = 1 + (n * 37) % 60;
    file += std::to_string(n) + " " + std::to_string(40 + n % 30) + ".15" + (n % 11 == 0 ? "\n" : " ") + "-" +
            std::to_string(n % 170) + ".45 " + std::to_string(levels) + "\n";
    for (int k = 0; k < levels; ++k) {
      const int depth = n % 7 == 0 ? 10 : k * 25;
      file += std::to_string(depth) + apart[k % 5] + std::to_string(20.0 - k * 0.3 - n * 0.01) + apart[(k + n) % 5] +
              std::to_string(34.5 + k * 0.01) + (k % 9 == 4 ? " 7\n" : "\n");
    }
  }
  return file + ending;
}

// Stations computed on several threads are written as one thread writes
// them, in every mode and form, whatever the input, up to a read failure.
TEST_F(StationCommandTest, ThreadsWriteWhatOneThreadWrites) {
  std::ofstream(path("multi.nc"), std::ios::binary) << formats::argoFile("multi");
  struct Input {
    std::string path;
    std::optional<stations::DepthOrPressure> given;
    stations::StationLayout layout = stations::StationLayout::freeForm;
  };
  const auto depth = stations::DepthOrPressure::depth;
  const Input inputs[] = {
      {write("many.txt", manyStations(300, "")), depth},
      {write("failing.txt", manyStations(120, "121 60.00 30.00 2\n0 10 35\n10 x 35\n")), depth},
      {write("failing_header.txt", manyStations(120, "121 60.00 x 2\n0 10 35\n")), depth},
      {write("long_line.txt", manyStations(90, "91 60.00 30.00 2\n0 10 35\n" + std::string(5000, '1') + "\n")), depth},
      {write("cut_off.txt", manyStations(30, "31 60.00 30.00 3\n0 10 35\n10 9")), depth},
      {stationData("free_form.txt"), depth},
      {stationData("blocks.txt"), depth, stations::StationLayout::blocks},
      {stationData("listing.txt"), depth, stations::StationLayout::listing},
      {stationData("endeavor88-st61.txt"), stations::DepthOrPressure::pressure},
      {stationData("../casts/two_stations.csv"), std::nullopt},
      {stationData("../cnv/cast.cnv"), std::nullopt},
      {stationData("../exchange/33RR20230601_ct1.zip"), std::nullopt},
      {stationData("../odv/two_stations.txt"), std::nullopt},
      {path("multi.nc"), std::nullopt},
  };
  for (const Input& input : inputs) {
    for (const stations::RunMode mode :
         {stations::RunMode::tableI, stations::RunMode::tableII, stations::RunMode::winterConvection}) {
      for (const bool csv : {false, true}) {
        StationCommand command = tableOf(input.path, path("one.txt"));
        command.depthOrPressure = input.given;
        command.layout = input.layout;
        command.mode = mode;
        command.csv = csv;
        command.threads = 1;
        const int status = run(command);
        const std::string said = messages.str();
        command.output = path("three.txt");
        command.threads = 3;
        EXPECT_EQ(run(command), status) << input.path;
        EXPECT_EQ(messages.str(), said) << input.path;
        EXPECT_EQ(readFile(path("three.txt")), readFile(path("one.txt"))) << input.path << " " << csv;
      }
    }
  }
  // A table that cannot be written fails on threads as on one, at its first station.
  for (const Input& input : {inputs[0], inputs[std::size(inputs) - 1]}) {
    for (const bool csv : {false, true}) {
      StationCommand full = tableOf(input.path, "/dev/full");
      full.depthOrPressure = input.given;
      full.csv = csv;
      full.threads = 3;
      EXPECT_EQ(run(full), kWriteFailure) << input.path;
      EXPECT_EQ(messages.str(), "ondrava: Write failure in '/dev/full': No space left on device.\n") << input.path;
    }
  }
}

// Many inputs in one run: each table as a run of its own writes it, the
// messages of each after its line, a summary, the worst exit status.
TEST_F(StationCommandTest, ManyFilesEachIntoItsTable) {
  const std::string good = write("good.txt", readFile(stationData("free_form.txt")));
  const std::string bad = write("bad.txt", "7 10.0 20.0 2\n0 10 35\n10 x1 35\n");
  const std::string folder = path("tables");
  const std::string other = write("other.txt", "3 45.30 -30.15 2\n0 15 36\n50 14 36.1\n");
  StationFilesCommand files{tableOf("", ""), {good, bad, other}, folder};
  EXPECT_EQ(runStationFilesCommand(files, messages), kReadFailure);
  const std::string said = messages.str();
  StationCommand alone = tableOf(good, path("alone.txt"));
  EXPECT_EQ(run(alone), kProcessed);
  EXPECT_EQ(readFile(folder + "/good.txt.out"), readFile(path("alone.txt")));
  EXPECT_FALSE(fs::exists(folder + "/bad.txt.out"));  // no station came before its failure
  EXPECT_TRUE(fs::exists(folder + "/other.txt.out"));
  EXPECT_NE(said.find("File '" + good + "' -> '" + folder + "/good.txt.out'\nStation 1 processed.\n"),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("ondrava: Read failure in '" + bad + "' at line 3 (station 7)"), std::string::npos) << said;
  EXPECT_NE(said.find("  '" + good + "': processed (0)\n  '" + bad + "': read failure (1)\n"), std::string::npos)
      << said;
  EXPECT_TRUE(said.ends_with("Files: 3, processed: 2, failed: 1.\n")) << said;
  // Two inputs of one name would write one table: nothing runs.
  files.inputs = {good, stationData("../stations/free_form.txt"), stationData("free_form.txt")};
  messages.str("");
  EXPECT_EQ(runStationFilesCommand(files, messages), kUsageError);
  EXPECT_NE(messages.str().find("would both write '" + folder + "/free_form.txt.out'"), std::string::npos)
      << messages.str();
}

// A file of the paired grids that is one of the grid files the run appends
// to (named after file II: "p0" NN, the letter after its first "r", "r")
// was appended to as it was read, until the disk was full; now it is
// refused before anything is written, by name or through a link.
TEST_F(StationCommandTest, PairedGridsRefuseAGridFileAsAnInput) {
  const fs::path previous = fs::current_path();
  fs::current_path(folder());  // the grid files are written here
  fs::copy_file(stationData("grid_i.txt"), "grid_i.txt");
  fs::copy_file(stationData("grid_ii.txt"), "grid_ii.txt");
  fs::copy_file("grid_i.txt", "p001ir");
  fs::copy_file("grid_i.txt", "p042ir");
  fs::create_hard_link("grid_ii.txt", "p027ir");
  struct Case {
    stations::RunMode mode;
    std::string first;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {stations::RunMode::tableI, "p001ir", kUsageError,
       "ondrava: The grid file 'p001ir' is an input file; the run would append to it as it reads it.\nTry 'ondrava "
       "--help'.\n"},
      {stations::RunMode::tableII, "grid_i.txt", kUsageError,
       "ondrava: The grid file 'p027ir' is an input file; the run would append to it as it reads it.\nTry 'ondrava "
       "--help'.\n"},
      {stations::RunMode::winterConvection, "p042ir", kUsageError,
       "ondrava: The grid file 'p042ir' is an input file; the run would append to it as it reads it.\nTry 'ondrava "
       "--help'.\n"},
  };
  for (const Case& c : cases) {
    StationCommand command = tableOf(c.first, "-");
    command.mode = c.mode;
    command.layout = stations::StationLayout::pairedGrids;
    command.secondFile = "grid_ii.txt";
    command.quiet = true;
    EXPECT_EQ(run(command), c.status) << c.first;
    EXPECT_EQ(messages.str(), c.message);
  }
  EXPECT_EQ(readFile("p001ir"), readFile("grid_i.txt"));
  EXPECT_EQ(readFile("p027ir"), readFile(stationData("grid_ii.txt")));
  EXPECT_FALSE(fs::exists("p020ir"));
  StationCommand other = tableOf("p001ir", "-");  // not a grid file of table II
  other.mode = stations::RunMode::tableII;
  other.layout = stations::StationLayout::pairedGrids;
  other.secondFile = "salt.txt";
  fs::copy_file("grid_ii.txt", "salt.txt");
  EXPECT_EQ(run(other), kProcessed) << messages.str();
  fs::current_path(previous);
}

// The stations and levels a paired-grid run reports are those its grid
// files got: once twelve levels a station whatever its blank fields
// ("2 stations, 24 levels" in every mode).
TEST_F(StationCommandTest, PairedGridsReportTheLevelsWritten) {
  const fs::path previous = fs::current_path();
  fs::current_path(folder());
  const std::string full = "  ST0001 1982 08    1000  950  900  850  800  750  700  650  600  500  400  300 \n";
  const std::string oneLevel = "  ST0001 1982 08    3500                                                       \n";
  write("one_level.txt", oneLevel);
  struct Case {
    stations::RunMode mode;
    std::string second;
    std::string message;
  };
  const Case cases[] = {
      {stations::RunMode::tableI, stationData("grid_ii.txt"), "File processed: 2 stations, 23 levels.\n"},
      {stations::RunMode::tableII, stationData("grid_ii.txt"), "File processed: 2 stations, 17 levels.\n"},
      {stations::RunMode::winterConvection, stationData("grid_ii.txt"), "File processed: 2 stations, 17 levels.\n"},
      {stations::RunMode::tableI, "one_level.txt", "File processed: 1 station, 1 level.\n"},
      {stations::RunMode::tableII, "one_level.txt", "File processed: 0 stations, 0 levels.\n"},
  };
  for (const Case& c : cases) {
    StationCommand command =
        tableOf(c.second == "one_level.txt" ? write("full.txt", full) : stationData("grid_i.txt"), "-");
    command.mode = c.mode;
    command.layout = stations::StationLayout::pairedGrids;
    command.secondFile = c.second;
    EXPECT_EQ(run(command), kProcessed);
    const std::string said = messages.str();
    EXPECT_EQ(said.substr(said.rfind("File")), c.message) << static_cast<int>(c.mode) << " " << c.second;
  }
  fs::current_path(previous);
}

// A station may have as many levels as it has: a CTD cast at every decibar
// to 6000 dbar (once "more levels than 500 (--max-levels)") and a free-form
// station longer than the one before it; --max-levels, when given, refuses
// a longer one.
TEST_F(StationCommandTest, TheTableGrowsWithTheStation) {
  const std::string cast = write("ctd.csv", ctdCast(6000));
  std::string freeForm = "1 10.0 20.0 2\n0 10 35\n10 9 35\n2 10.0 20.0 1200\n";
  for (int p = 0; p < 1200; ++p) freeForm += std::to_string(p) + " 10 35\n";
  const std::string longer = write("longer.txt", freeForm);
  struct Case {
    std::string input;
    std::optional<int> maxLevels;
    int status;
    std::string message;
  };
  const std::string narrow =
      " does not fit the station line of the fixed-width table (written as stars); --csv writes it "
      "whole.\n";
  const Case cases[] = {
      {cast, std::nullopt, kProcessed,
       "Station 1 processed.\nWarning: station 1: its level count 6001" + narrow +
           "File processed: 1 station, 6001 levels.\n"},
      {cast, 6000, kReadFailure,
       "ondrava: Read failure in '" + cast + "' at line 6002 (station 1): more levels than 6000 (--max-levels).\n"},
      {longer, 1199, kReadFailure,
       "Station 1 processed.\nondrava: Read failure in '" + longer +
           "' at line 4 (station 2): more levels than 1199 (--max-levels).\n"},
      {longer, std::nullopt, kProcessed,
       "Station 1 processed.\nStation 2 processed.\nWarning: station 2: its level count 1200" + narrow +
           "File processed: 2 stations, 1202 levels.\n"},
  };
  for (const Case& c : cases) {
    StationCommand command = tableOf(c.input, path("t.txt"));
    if (c.input == cast) command.depthOrPressure.reset();
    command.maxLevels = c.maxLevels;
    EXPECT_EQ(run(command), c.status) << c.input;
    EXPECT_EQ(messages.str(), c.message);
  }
  const std::string table = readFile(path("t.txt"));
  EXPECT_NE(table.find("\n  2  10.00   20.00***\n"), std::string::npos);  // the table keeps its format
  const std::size_t lastLine = table.rfind('\n', table.size() - 2) + 1;
  EXPECT_EQ(table.substr(lastLine + 7, 7), " 1199.0");  // the depth of the deepest level
}

// A number or a level count wider than the station line's I3 is written as
// stars, as before, and now said on standard error with the way out.
TEST_F(StationCommandTest, AStationLineTooNarrowIsAWarning) {
  std::string thousand = "5 10.0 20.0 1000\n";
  for (int p = 0; p < 1000; ++p) thousand += std::to_string(p) + " 10 35\n";
  struct Case {
    std::string station;
    std::string warning;  // empty: none
  };
  const Case cases[] = {
      {"999 10.0 20.0 1\n0 10 35\n", ""},
      {"-99 10.0 20.0 1\n0 10 35\n", ""},
      {"1000 10.0 20.0 1\n0 10 35\n", "Warning: station 1000: its number does not fit"},
      {"-100 10.0 20.0 1\n0 10 35\n", "Warning: station -100: its number does not fit"},
      {thousand, "Warning: station 5: its level count 1000 does not fit"},
      {"1000" + thousand.substr(1), "Warning: station 1000: its number and its level count 1000 do not fit"},
  };
  for (const Case& c : cases) {
    StationCommand command = tableOf(write("s.txt", c.station), path("t.txt"));
    command.quiet = true;
    EXPECT_EQ(run(command), kProcessed) << c.station.substr(0, 20);
    EXPECT_EQ(messages.str().substr(0, c.warning.size()), c.warning) << c.station.substr(0, 20);
    if (c.warning.empty()) {
      EXPECT_EQ(messages.str(), "");
    }
    command.csv = true;  // CSV writes the number whole: nothing to say
    EXPECT_EQ(run(command), kProcessed);
    EXPECT_EQ(messages.str(), "");
  }
  StationCommand command = tableOf(write("s.txt", "1000 10.0 20.0 1\n0 10 35\n"), path("t.txt"));
  command.language = Language::russian;
  EXPECT_EQ(run(command), kProcessed);
  EXPECT_EQ(messages.str(),
            "Станция 1000 обработана.\nПредупреждение: станция 1000: номер не помещается в строку станции таблицы "
            "(записано звездочками); --csv записывает целиком.\nФайл обработан, станций: 1, горизонтов: 1.\n");
  EXPECT_TRUE(readFile(path("t.txt")).starts_with("***  10.00   20.00  1\n"));
}

// A netCDF file read back through the library the program loads.
class NetcdfFile {
 public:
  explicit NetcdfFile(const std::string& path) : bytes_(readFile(path)) {
    std::string problem;
    nc_ = formats::netcdfLibrary(problem);
    EXPECT_NE(nc_, nullptr) << problem;
    if (nc_ == nullptr) return;
    EXPECT_EQ(nc_->nc_open_mem("t.nc", NC_NOWRITE, bytes_.size(), bytes_.data(), &id_), NC_NOERR);
  }
  ~NetcdfFile() {
    if (id_ >= 0) nc_->nc_close(id_);
  }
  std::size_t dimension(const char* name) const {
    int dim = -1;
    std::size_t length = 0;
    if (nc_->nc_inq_dimid(id_, name, &dim) != NC_NOERR || nc_->nc_inq_dimlen(id_, dim, &length) != NC_NOERR) return 0;
    return length;
  }
  int variable(const std::string& name) const {
    int var = -1;
    nc_->nc_inq_varid(id_, name.c_str(), &var);
    return var;
  }
  std::string text(int var, const char* name) const {
    std::size_t length = 0;
    if (nc_->nc_inq_attlen(id_, var, name, &length) != NC_NOERR) return "(none)";
    std::string value(length, '\0');
    nc_->nc_get_att_text(id_, var, name, value.data());
    return value;
  }
  double value(const std::string& name, std::size_t index) const {
    double value = 0.0;
    EXPECT_EQ(nc_->nc_get_var1_double(id_, variable(name), &index, &value), NC_NOERR) << name;
    return value;
  }
  std::string chars(const std::string& name, std::size_t row, std::size_t length) const {
    std::string value(length, '\0');
    const std::size_t start[] = {row, 0}, count[] = {1, length};
    nc_->nc_get_vara_text(id_, variable(name), start, count, value.data());
    return value.substr(0, value.find('\0'));
  }

 private:
  std::string bytes_;
  const formats::NetcdfLibrary* nc_ = nullptr;
  int id_ = -1;
};

// The netCDF file of each mode holds the CSV's values, a level's on the obs
// dimension and a station's summary on the profile's, and says what they are.
TEST_F(StationCommandTest, NetcdfProfilesHoldTheCsvValues) {
  struct Case {
    stations::RunMode mode;
    std::string csvName, variable, standardName;
    bool ofTheStation;
  };
  const Case cases[] = {
      {stations::RunMode::tableI, "temperature_C", "temperature", "sea_water_temperature", false},
      {stations::RunMode::tableI, "salinity_psu", "salinity", "sea_water_practical_salinity", false},
      {stations::RunMode::tableI, "potential_temperature_C", "potential_temperature", "sea_water_potential_temperature",
       false},
      {stations::RunMode::tableI, "potential_density_anomaly_kg_m3", "sigma_theta", "sea_water_sigma_theta", false},
      {stations::RunMode::tableI, "sound_speed_m_s", "sound_speed", "speed_of_sound_in_sea_water", false},
      {stations::RunMode::tableII, "pressure_dbar", "pressure", "sea_water_pressure", false},
      {stations::RunMode::tableII, "density_number", "density_number", "(none)", false},
      {stations::RunMode::tableII, "brunt_vaisala_frequency_cph", "brunt_vaisala_frequency", "(none)", false},
      {stations::RunMode::winterConvection, "ice_thickness_m", "ice_thickness", "(none)", false},
      {stations::RunMode::winterConvection, "convection_depth_m", "convection_depth", "(none)", true},
      {stations::RunMode::winterConvection, "freezing_index_J_m2", "freezing_index", "(none)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.csvName);
    StationCommand command = tableOf(stationData("free_form.txt"), path("t.nc"));
    command.mode = c.mode;
    command.netcdf = true;
    ASSERT_EQ(run(command), kProcessed) << messages.str();
    StationCommand plain = command;
    plain.netcdf = false;
    std::istringstream csv(csvOf(plain));
    const NetcdfFile file(path("t.nc"));
    EXPECT_EQ(file.text(NC_GLOBAL, "Conventions"), "CF-1.8");
    EXPECT_EQ(file.text(NC_GLOBAL, "featureType"), "profile");
    ASSERT_EQ(file.dimension("profile"), 2u);
    ASSERT_EQ(file.dimension("obs"), 5u);
    EXPECT_EQ(file.text(file.variable("row_size"), "sample_dimension"), "obs");
    EXPECT_EQ(file.text(file.variable("station"), "cf_role"), "profile_id");
    EXPECT_EQ(file.text(file.variable(c.variable), "standard_name"), c.standardName);
    EXPECT_NE(file.text(file.variable(c.variable), "units"), "(none)");
    EXPECT_EQ(file.value("row_size", 0), 3.0);
    EXPECT_EQ(file.value("row_size", 1), 2.0);
    std::string line;
    std::getline(csv, line);
    const std::vector<std::string> names = split(line, ',');
    const auto column = static_cast<std::size_t>(std::ranges::find(names, c.csvName) - names.begin());
    ASSERT_LT(column, names.size());
    for (std::size_t row = 0, profile = 0, previous = 0; std::getline(csv, line); ++row) {
      const std::vector<std::string> fields = split(line, ',');
      const auto station = static_cast<std::size_t>(std::stoi(fields[0]));
      if (row > 0 && station != previous) ++profile;
      previous = station;
      EXPECT_EQ(file.value("station", profile), std::stod(fields[0]));
      EXPECT_EQ(static_cast<float>(file.value("latitude", profile)), std::stof(fields[1]));
      EXPECT_EQ(static_cast<float>(file.value("longitude", profile)), std::stof(fields[2]));
      const double value = file.value(c.variable, c.ofTheStation ? profile : row);
      if (fields[column].empty()) {
        EXPECT_EQ(static_cast<float>(value), NC_FILL_FLOAT) << line;
      } else {
        EXPECT_EQ(static_cast<float>(value), std::stof(fields[column])) << line;
      }
    }
  }
}

// Argo's profiles name their platform and time, seconds since 1970 (or
// the fill value where the time is unknown).
TEST_F(StationCommandTest, NetcdfProfilesOfArgoHavePlatformAndTime) {
  StationCommand command = tableOf(write("identity.nc", formats::argoFile("identity")), path("t.nc"));
  command.depthOrPressure.reset();
  command.netcdf = true;
  ASSERT_EQ(run(command), kProcessed) << messages.str();
  const NetcdfFile file(path("t.nc"));
  ASSERT_EQ(file.dimension("profile"), 6u);
  EXPECT_EQ(file.text(file.variable("time"), "units"), "seconds since 1970-01-01 00:00:00");
  EXPECT_EQ(file.text(file.variable("temperature"), "comment"), "ITS-90");
  struct Case {
    std::size_t profile;
    std::string platform;
    double time;
  };
  const Case cases[] = {{0, "6902746", -631152000.0},  // 1950-01-01T00:00:00Z
                        {1, "6902746", 1577880000.0},  // 2020-01-01T12:00:00Z
                        {3, "3901938", -631238400.0},  // 1949-12-31T00:00:00Z
                        {5, "3901938", NC_FILL_DOUBLE}};
  const std::size_t length = file.dimension("platform_length");
  for (const Case& c : cases) {
    EXPECT_EQ(file.chars("platform", c.profile, length), c.platform) << c.profile;
    EXPECT_EQ(file.value("time", c.profile), c.time) << c.profile;
  }
}

// A file that cannot be written is a write failure that leaves nothing
// under its name, nor beside it; a pipe or device there is left as it is.
TEST_F(StationCommandTest, NetcdfWriteFailuresLeaveNoFile) {
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
  for (const std::string& output : {path("missing/t.nc"), path("pipe")}) {
    SCOPED_TRACE(output);
    StationCommand command = tableOf(stationData("free_form.txt"), output);
    command.netcdf = true;
    EXPECT_EQ(run(command), kWriteFailure);
    EXPECT_TRUE(messages.str().starts_with("ondrava: Cannot create '" + output + "'")) << messages.str();
  }
  EXPECT_TRUE(fs::is_fifo(path("pipe")));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace ondrava::batch
