#include "oceanology/process_stations.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "batch/station_command.hpp"
#include "tests/formats/argo_fixture.hpp"
#include "tests/stations/station_fixture.hpp"
#include "tests/support/screen_fixture.hpp"
#include "tests/support/scripted_terminal.hpp"
#include "text/cp866.hpp"
#include "ui/drawing.hpp"
#include "ui/result_journal.hpp"

namespace ondrava::oceanology {
namespace {

using namespace stations;

using namespace testing::keys;
using Rows = std::vector<std::string>;
namespace fs = std::filesystem;

// The run dialogue in a folder of its own, with the station fixtures in it.
class StationRunTest : public ::testing::Test, public testing::ScreenFixture {
 protected:
  StationRunTest() {
    ui::drawFrame(screen, screen.layout.resultsWindow, "");
    ui::clearWindow(screen, screen.layout.resultsWindow);
    folder_ = fs::temp_directory_path() / ("ondrava-stations-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
    for (const char* name : {"free_form.txt", "blocks.txt", "grid_i.txt", "grid_ii.txt", "profile_mends.txt"}) {
      fs::copy_file(stationData(name), folder_ / name, fs::copy_options::overwrite_existing);
    }
    previous_ = fs::current_path();
    fs::current_path(folder_);
  }
  ~StationRunTest() override {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

  // Types each answer with Enter (UTF-8 texts); Esc where the answer is
  // "<Esc>".
  std::optional<RunStatus> run(const std::vector<std::string>& answers) {
    for (const auto& answer : answers) {
      if (answer == "<Esc>") {
        terminal.pressKey(kEscape);
        continue;
      }
      terminal.type(text::toCp866(answer));
      terminal.pressKey(kEnter);
    }
    try {
      return processStations(screen, mode, session);
    } catch (const testing::ScriptExhausted&) {
      return std::nullopt;
    }
  }

  Rows results(int n) const {
    Rows rows;
    for (int r = 21 - n; r <= 20; ++r) rows.push_back(row(r, 30, 79));
    return rows;
  }

  // The table the command line writes of the input, in batch.txt.
  static std::string commandLineTable(const std::string& input) {
    batch::StationCommand command;
    command.input = input;
    command.output = "batch.txt";
    command.quiet = true;
    std::ostringstream messages;
    EXPECT_EQ(batch::runStationCommand(command, messages), 0) << messages.str();
    return readFile("batch.txt");
  }

  StationSession session;
  RunMode mode = RunMode::tableI;
  fs::path folder_, previous_;
};

TEST_F(StationRunTest, AWholeRun) {
  EXPECT_EQ(run({"nofile.txt", "free_form.txt", "1.9", "table.txt"}), RunStatus::finished);
  EXPECT_EQ(results(18), (Rows{"═════", "Имя входного файла: free_form.txt", "═════",
                               "Задана глубина или давление?:", "(1 - глубина; 2- давление)", "Заданна глубина.",
                               "═════", "Имя выходного файла: table.txt", "═════", "Станция   1 считана.",
                               "Станция   1 обработана.", "═════", "Станция   2 считана.", "Станция   2 обработана.",
                               "═════", "Файл обработан.", "═════", "Station. MemFree=  0"}));
  EXPECT_EQ(terminal.bells(), 3);  // not found, finished, memory freed
  const std::string table = readFile("table.txt");
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 7);
  EXPECT_TRUE(table.starts_with("  1  60.00   30.00  3\n    0.0    0.0 10.000 35.000"));
}

TEST_F(StationRunTest, EscInEachPromptEndsTheRun) {
  for (const auto& answers :
       std::vector<std::vector<std::string>>{{"<Esc>"}, {"free_form.txt", "<Esc>"}, {"free_form.txt", "2", "<Esc>"}}) {
    EXPECT_EQ(run(answers), RunStatus::escaped) << answers.size();
    EXPECT_EQ(row(20, 30, 79), "Station. MemFree=  0");
  }
}

TEST_F(StationRunTest, AWrongAnswerToDepthOrPressureEndsTheRunWithoutProcessing) {
  EXPECT_EQ(run({"free_form.txt", "3"}), RunStatus::finished);
  EXPECT_EQ(results(4), (Rows{"═════", "Ошибка ввода.", "═════", "Station. MemFree=  0"}));
}

TEST_F(StationRunTest, TheInputIsNeverTheOutput) {
  fs::create_symlink("free_form.txt", "link.txt");
  EXPECT_EQ(run({"free_form.txt", "1", "./link.txt", "free_form.txt", "out.txt"}), RunStatus::finished);
  EXPECT_EQ(readFile("free_form.txt"), readFile(stationData("free_form.txt")));
  EXPECT_NE(dump().find("Выходной файл совпадает с входным."), std::string::npos);
  EXPECT_TRUE(fs::exists("out.txt"));
}

// The journal of the session was once emptied by a table named after it.
TEST_F(StationRunTest, TheJournalIsNeverAnOutput) {
  struct FileJournal final : ui::ResultJournal {
    std::string record(std::string_view, std::span<const ui::MessageLine>) override { return {}; }
    std::string file() const override { return path; }
    std::string path = "journal.txt";
  } journal;
  screen.journal = &journal;
  const std::string kept = "2026-12-25 10:00:00  Плотность\n";
  std::ofstream("journal.txt") << kept;
  EXPECT_EQ(run({"free_form.txt", "1", "./journal.txt", "out.txt"}), RunStatus::finished);
  EXPECT_NE(dump().find("Выходной файл совпадает с журналом."), std::string::npos);
  EXPECT_EQ(readFile("journal.txt"), kept);
  EXPECT_TRUE(fs::exists("out.txt"));

  settings.stationFormat = 3;
  fs::rename("journal.txt", "p001ir");  // grid file 1 of "grid_ii.txt"
  journal.path = "p001ir";
  fs::copy_file("grid_ii.txt", "salt.txt");
  EXPECT_EQ(run({"grid_i.txt", "grid_ii.txt", "salt.txt", "1"}), RunStatus::finished);
  EXPECT_NE(dump().find("Файл сетки p001ir совпадает с журналом."), std::string::npos);
  EXPECT_EQ(readFile("p001ir"), kept);
}

// A name longer than its field was cut to the field and that file used: an
// input of another name, an output beside the one meant.
TEST_F(StationRunTest, ANameLongerThanTheFieldIsRefused) {
  // "Имя входного файла=►" leaves 57 characters, "Имя выходного файла=►" 56.
  const std::string input = std::string(57, 'i');
  std::ofstream{input};  // an empty file, which gives an empty table
  const std::string output = std::string(56, 'o');
  EXPECT_EQ(run({input + ".txt", "free_form.txt", "1", output + ".txt", "out.txt"}), RunStatus::finished);
  EXPECT_NE(dump().find("Имя файла длиннее поля ввода."), std::string::npos);
  EXPECT_FALSE(fs::exists(output));
  EXPECT_TRUE(readFile("out.txt").starts_with("  1  60.00   30.00  3\n"));
  // Four characters beyond each field, two names refused, finished, memory freed.
  EXPECT_EQ(terminal.bells(), 12);
}

// Outputs that cannot take the table: never "Файл обработан.", and the
// input as it was. /proc takes no new files, even from root.
TEST_F(StationRunTest, WriteFailures) {
  const std::string input = readFile("free_form.txt");
  EXPECT_EQ(run({"free_form.txt", "1", "/dev/full"}), RunStatus::finished);
  EXPECT_EQ(results(4), (Rows{"═════", "Произошла ошибка при записи файла.", "═════", "Station. MemFree=  0"}));

  EXPECT_EQ(run({"free_form.txt", "1", "/proc/table.txt", "<Esc>"}), RunStatus::escaped);
  EXPECT_NE(dump().find("Файл /proc/table.txt не создается."), std::string::npos);

  // Grid files in a folder that takes none.
  settings.stationFormat = 3;
  const fs::path here = fs::current_path();
  for (const char* name : {"grid_i.txt", "grid_ii.txt"}) fs::copy_file(name, "/dev/shm/" + std::string(name));
  fs::current_path("/proc");
  const auto grids = run({"/dev/shm/grid_i.txt", "/dev/shm/grid_ii.txt", "1"});
  fs::current_path(here);
  for (const char* name : {"grid_i.txt", "grid_ii.txt"}) fs::remove("/dev/shm/" + std::string(name));
  EXPECT_EQ(grids, RunStatus::finished);
  EXPECT_EQ(results(4), (Rows{"═════", "Произошла ошибка при записи файла.", "═════", "Station. MemFree=  0"}));
  settings.stationFormat = 1;

  // A disk that fills only when the buffered table reaches it at the close:
  // a file size limit, in a child so that the limit stays there.
  const pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const bool failed = run({"free_form.txt", "1", "small_disk.txt"}) == RunStatus::finished &&
                        dump().find("Произошла ошибка при записи файла.") != std::string::npos &&
                        dump().find("Файл обработан.") == std::string::npos;
    ::_exit(failed ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(readFile("free_form.txt"), input);
}

// A table the memory cannot hold ends the run with its message: in a child
// whose address space is limited (the sanitizers reserve far more than any
// such limit, so the case runs only without them).
TEST_F(StationRunTest, ATableBeyondTheMemoryEndsTheRun) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' shadow memory does not fit an address-space limit";
#else
  settings.maxLevels = 100'000'000;  // 6 GB of table
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit limit{rlim_t{1} << 30, rlim_t{1} << 30};
    ::setrlimit(RLIMIT_AS, &limit);
    const bool refused = run({}) == RunStatus::finished && row(20, 30, 79) == "Не хватает оперативной памяти." &&
                         row(18, 30, 79) == "Station. MemUp= 1";
    ::_exit(refused ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
#endif
}

TEST_F(StationRunTest, AStationLongerThanTheTableIsAReadFailureNamingIt) {
  settings.maxLevels = 2;
  EXPECT_EQ(run({"free_form.txt", "1", "out.txt"}), RunStatus::finished);
  EXPECT_EQ(results(5), (Rows{"═════", "Произошла ошибка при чтении файла.", "Станция   1: горизонтов больше, чем 2.",
                              "═════", "Station. MemFree=  0"}));
}

TEST_F(StationRunTest, ACyrillicFileNameOpensThatFile) {
  fs::copy_file("free_form.txt", "станции.txt");
  EXPECT_EQ(run({"станции.txt", "1", "таблица.txt"}), RunStatus::finished);
  EXPECT_TRUE(fs::exists("таблица.txt"));
  EXPECT_NE(dump().find("Файл обработан."), std::string::npos);
}

// Files a user may give by mistake: each gets its message, and the run
// asks again or ends in order, with no more memory than one line's.
TEST_F(StationRunTest, HostileInputFiles) {
  fs::create_directory("folder");
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  {
    // A gigabyte of one line without a line end, as a sparse file.
    std::ofstream("one_line.txt");
    fs::resize_file("one_line.txt", std::uintmax_t{1} << 30);
  }
  std::ofstream("binary.txt", std::ios::binary) << std::string("1 10 20 1\n0\0 10 \xff\xfe 35\n", 22);
  std::ofstream("huge_header.txt") << "1 10 20 2147483648\n0 10 35\n";
  std::ofstream("cut_off.txt") << "1 10 20 3\n0 10 35\n";
  // Once 61°15' and 0°, without a word.
  std::ofstream("decimal_degrees.txt") << "12 60.75 20.5 1\n0 10 35\n";
  std::ofstream("no_position.csv") << "pres,temp,sal\n0,10,35\n";
  struct Case {
    std::vector<std::string> answers;
    Rows last;
  };
  const Case cases[] = {
      {{"folder", "pipe", "<Esc>"},
       {"Файл folder не является обычным файлом.", "Повторите ввод.", "═════", "Файл pipe не является обычным файлом.",
        "Повторите ввод.", "═════", "Station. MemFree=  0"}},
      {{"one_line.txt", "1", "out.txt"},
       {"═════", "Произошла ошибка при чтении файла.", "Строка 1 длиннее 4096 знаков.", "═════",
        "Station. MemFree=  0"}},
      {{"binary.txt", "1", "out.txt"},
       {"═════", "Произошла ошибка при чтении файла.", "Строка 2: значение не читается как число.", "═════",
        "Station. MemFree=  0"}},
      {{"cut_off.txt", "1", "out.txt"},
       {"═════", "Произошла ошибка при чтении файла.", "Строка 2: файл кончается внутри станции.", "═════",
        "Station. MemFree=  0"}},
      {{"huge_header.txt", "1", "out.txt"},
       {"═════", "Произошла ошибка при чтении файла.", "Станция   1: горизонтов больше, чем 500.", "═════",
        "Station. MemFree=  0"}},
      {{"decimal_degrees.txt", "1", "out.txt"},
       {"═════", "Произошла ошибка при чтении файла.", "Станция  12: минуты >= 60: десятичные градусы.", "═════",
        "Station. MemFree=  0"}},
      {{"no_position.csv"},
       {"═════", "Произошла ошибка при чтении файла.", "no latitude column and no --lat: give the position",
        " with --lat and --lon", "═════", "Station. MemFree=  0"}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(run(c.answers).has_value()) << c.answers.front();
    EXPECT_EQ(results(static_cast<int>(c.last.size())), c.last) << c.answers.front();
  }
  // A long Cyrillic name opens its file; one longer than the input line
  // holds is refused, not cut, and asked for again.
  const auto letters = [](int n) {
    std::string name;
    for (int i = 0; i < n; ++i) name += "ж";
    return name;
  };
  fs::copy_file("free_form.txt", letters(50) + ".txt");
  EXPECT_EQ(run({letters(50) + ".txt", "1", "out.txt"}), RunStatus::finished);
  EXPECT_NE(dump().find("Файл обработан."), std::string::npos);
  EXPECT_EQ(run({letters(70), "<Esc>"}), RunStatus::escaped);
  EXPECT_NE(dump().find("Имя файла длиннее поля ввода."), std::string::npos);
}

TEST_F(StationRunTest, PairedGridsAskForBothFilesAndWriteGrids) {
  settings.stationFormat = 3;
  EXPECT_EQ(run({"grid_i.txt", "grid_ii.txt", "1"}), RunStatus::finished);
  EXPECT_NE(dump().find("Имя II входного файла: grid_ii.txt"), std::string::npos);
  EXPECT_NE(dump().find("Файл обработан."), std::string::npos);
  EXPECT_EQ(std::count_if(fs::directory_iterator("."), fs::directory_iterator(),
                          [](const fs::directory_entry& e) { return e.path().filename().string().starts_with("p00"); }),
            7);
}

// A file I that is one of the grid files named after file II was appended
// to while it was read, until the disk was full: file II is asked again.
TEST_F(StationRunTest, PairedGridsRefuseAGridFileAsAnInput) {
  settings.stationFormat = 3;
  fs::copy_file("grid_i.txt", "p001ir");  // grid file 1 of "grid_ii.txt"
  fs::copy_file("grid_ii.txt", "salt.txt");
  EXPECT_EQ(run({"p001ir", "grid_ii.txt", "salt.txt", "1"}), RunStatus::finished);
  const std::string screenText = dump();
  EXPECT_NE(screenText.find("Файл сетки p001ir совпадает с входным."), std::string::npos);
  EXPECT_NE(screenText.find("Имя II входного файла: salt.txt"), std::string::npos);
  EXPECT_NE(screenText.find("Файл обработан."), std::string::npos);
  EXPECT_EQ(readFile("p001ir"), readFile("grid_i.txt"));
  EXPECT_TRUE(fs::exists("p001sr"));
}

TEST_F(StationRunTest, AStationWithoutGradientsIsReportedAndTheRunGoesOn) {
  for (const RunMode each : {RunMode::tableII, RunMode::winterConvection}) {
    mode = each;
    EXPECT_EQ(run({"profile_mends.txt", "2", "table.txt"}), RunStatus::finished);
    EXPECT_EQ(results(10), (Rows{"Станция   5 считана.", "Станция   5 обработана.", "═════", "Станция   6 считана.",
                                 "Станция   6 не обработана:", "глубины не возрастают от поверхности.", "═════",
                                 "Файл обработан.", "═════", "Station. MemFree=  0"}));
    EXPECT_TRUE(readFile("table.txt").starts_with("  1  45.00    0.00  1\n"));
  }
}

// The command line runs the same readers and processors: its table is the
// screen's, byte for byte, in every mode and every layout that writes a table.
TEST_F(StationRunTest, TheCommandLineWritesTheSameTable) {
  for (const RunMode each : {RunMode::tableI, RunMode::tableII, RunMode::winterConvection}) {
    for (const auto& [format, input] : {std::pair{1, "free_form.txt"}, std::pair{2, "blocks.txt"}}) {
      mode = each;
      settings.stationFormat = format;
      session = StationSession{};  // layout 2 carries the last number it was given
      ASSERT_EQ(run({input, "2", "screen.txt"}), RunStatus::finished);
      batch::StationCommand command;
      command.mode = each;
      command.layout = stationLayoutNumbered(format);
      command.depthOrPressure = DepthOrPressure::pressure;
      command.input = input;
      command.output = "batch.txt";
      command.quiet = true;
      std::ostringstream messages;
      ASSERT_EQ(batch::runStationCommand(command, messages), 0) << messages.str();
      EXPECT_EQ(readFile("batch.txt"), readFile("screen.txt")) << input << " mode " << static_cast<int>(each);
    }
  }
}

// An Argo file says how long its profiles are: the table takes them whatever
// the levels setting, on the screen as on the command line.
TEST_F(StationRunTest, AnArgoProfileLongerThanTheLevelsSettingFitsItsTable) {
  std::ofstream("core_r.nc", std::ios::binary) << formats::argoFile("core_r");
  settings.maxLevels = 2;
  ASSERT_EQ(run({"core_r.nc", "screen.txt"}), RunStatus::finished);
  EXPECT_EQ(results(3), (Rows{"Файл обработан.", "═════", "Station. MemFree=  0"}));
  // The command line without --max-levels, which would cap the profile.
  EXPECT_EQ(commandLineTable("core_r.nc"), readFile("screen.txt"));
}

// A profile without a usable position is skipped on the screen with its
// reason, and the table names each profile's float and time as the
// command line's does.
TEST_F(StationRunTest, ArgoProfilesWithoutAPositionAndWithTheirIdentity) {
  std::ofstream("fill.nc", std::ios::binary) << formats::argoFile("position_qc");
  ASSERT_EQ(run({"fill.nc", "screen.txt"}), RunStatus::finished);
  const Rows rows = results(12);
  EXPECT_NE(std::find(rows.begin(), rows.end(), "Станция   3 пропущена:"), rows.end())
      << ::testing::PrintToString(rows);
  EXPECT_NE(std::find(rows.begin(), rows.end(), "нет годных координат."), rows.end()) << ::testing::PrintToString(rows);
  std::ofstream("identity.nc", std::ios::binary) << formats::argoFile("identity");
  ASSERT_EQ(run({"identity.nc", "screen.txt"}), RunStatus::finished);
  const std::string table = readFile("screen.txt");
  EXPECT_EQ(commandLineTable("identity.nc"), table);
  EXPECT_NE(table.find("# platform 6902746 cycle 3 2020-02-29T23:59:59Z: "), std::string::npos) << table;
}

// A damaged Argo file that once made the netCDF library divide by zero is
// refused with its reason, and the session goes on.
TEST_F(StationRunTest, ADamagedArgoFileIsRefusedWithItsReason) {
  std::ofstream("damaged.nc", std::ios::binary) << formats::profilesOfTwoToTheSixtyThird();
  ASSERT_EQ(run({"damaged.nc"}), RunStatus::finished);
  EXPECT_EQ(results(7),
            (Rows{"═════", "Произошла ошибка при чтении файла.", "a damaged or truncated netCDF file: dimension",
                  "'N_PROF' is 9223372036854775808 long, longer than", "the file", "═════", "Station. MemFree=  0"}));
}

// A .cnv cast is recognised in the dialogue as on the command line, which
// writes the same table, its note naming the file.
TEST_F(StationRunTest, ACnvCastIsRecognisedAndWrittenAsOnTheCommandLine) {
  fs::copy_file(stationData("../cnv/cast.cnv"), "cast.cnv");
  ASSERT_EQ(run({"cast.cnv", "screen.txt"}), RunStatus::finished);
  EXPECT_EQ(results(3), (Rows{"Файл обработан.", "═════", "Station. MemFree=  0"}));
  const std::string table = readFile("screen.txt");
  EXPECT_NE(table.find("# file cast.cnv; columns prDM; t090C; sal00; left out 0 of 6 levels"), std::string::npos)
      << table;
  EXPECT_NE(table.find("\n 12  60.15   -5.10  6\n"), std::string::npos) << table;
  EXPECT_EQ(commandLineTable("cast.cnv"), table);
}

// An ODV spreadsheet is recognised on the screen too: its stations and
// their notes are the command line's, a station without its position
// skipped with its reason.
TEST_F(StationRunTest, AnOdvSpreadsheetAsOnTheCommandLine) {
  std::ofstream("cruise.txt") << readFile(stationData("../odv/two_stations.txt"))
                              << "AR07W\t13\tC\t2021-06-17T00:00:00.000\t\t\t3000\t0\t1\t5\t1\t34.5\t1\n";
  ASSERT_EQ(run({"cruise.txt", "screen.txt"}), RunStatus::finished);
  const Rows rows = results(12);
  for (const char* line : {"Станция  12 обработана.", "Станция   2 обработана.", "Станция  13 пропущена:"}) {
    EXPECT_NE(std::find(rows.begin(), rows.end(), line), rows.end()) << line << ::testing::PrintToString(rows);
  }
  const std::string table = readFile("screen.txt");
  EXPECT_EQ(commandLineTable("cruise.txt"), table);
  EXPECT_NE(table.find("# cruise AR07W station L3-07 2021-06-16T14:05:10Z: "), std::string::npos) << table;
}

// A CTD cast at every decibar to 6000 dbar is longer than the levels
// setting: its table grows with it, on the screen as on the command line,
// while a station file keeps the setting's limit.
TEST_F(StationRunTest, ACastOfSixThousandDecibarsFitsItsTable) {
  std::ofstream("ctd.csv") << ctdCast(6000);
  ASSERT_EQ(run({"ctd.csv", "screen.txt"}), RunStatus::finished);
  EXPECT_EQ(results(3), (Rows{"Файл обработан.", "═════", "Station. MemFree=  0"}));
  const std::string table = readFile("screen.txt");
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 6001 + 3);  // the notes, the station and its levels
  EXPECT_NE(table.find("\n 6000.0 "), std::string::npos);
  EXPECT_EQ(commandLineTable("ctd.csv"), table);
}

// A zip of exchange CTD files is recognised on the screen too: each cast a
// station, the table the command line's.
TEST_F(StationRunTest, AZipOfExchangeCastsWritesTheCommandLinesTable) {
  fs::copy_file(stationData("../exchange/33RR20230601_ct1.zip"), "casts.zip");
  ASSERT_EQ(run({"casts.zip", "screen.txt"}), RunStatus::finished);
  EXPECT_EQ(results(3), (Rows{"Файл обработан.", "═════", "Station. MemFree=  0"}));
  const std::string table = readFile("screen.txt");
  EXPECT_EQ(commandLineTable("casts.zip"), table);
  EXPECT_NE(table.find("\n# 33RR20230601_00008_00001_ct1.csv: station 8 cast 1: "), std::string::npos) << table;
}

}  // namespace
}  // namespace ondrava::oceanology
