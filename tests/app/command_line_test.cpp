/*
 * Checks how a list of command-line words becomes one alternative of the Command variant, or a
 * UsageError carrying a message. Each test passes literal arguments through one helper that
 * supplies the built-in settings, then asks which alternative came back and compares its fields.
 * Accepted command lines are grouped by kind of command, while refused ones sit in a single table
 * of arguments and expected message fragments. The last test searches the help text instead of
 * parsing anything. No input file is opened here, so the file names are only text.
 */
#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/built_in_settings.hpp"
#include "seawater/seawater.hpp"

namespace ondrava::app {
namespace {

using stations::DepthOrPressure;
using stations::RunMode;
using stations::StationLayout;

// The arguments leave out the program name, so an empty list stands for a bare start of the
// program. Defaults that come from kSettings are compared with kSettings further down, not with
// literals, so that editing a setting does not break these tests.
Command parse(const std::vector<std::string_view>& arguments) { return parseCommandLine(arguments, kSettings); }

TEST(CommandLine, CommandsWithoutStations) {
  EXPECT_TRUE(std::holds_alternative<InteractiveCommand>(parse({})));
  EXPECT_TRUE(std::holds_alternative<HelpCommand>(parse({"--help"})));
  EXPECT_TRUE(std::holds_alternative<HelpCommand>(parse({"-h"})));
  EXPECT_TRUE(std::holds_alternative<VersionCommand>(parse({"--version"})));
  EXPECT_TRUE(std::holds_alternative<SelfTestCommand>(parse({"--self-test"})));
  // After "--" a word is an input even when it starts with a dash. Without the separator
  // "-pairs.txt" would look like an option.
  const auto data = parse({"regression", "--", "-pairs.txt"});
  ASSERT_TRUE(std::holds_alternative<batch::DataFileCommand>(data));
  EXPECT_EQ(std::get<batch::DataFileCommand>(data).record, mathematics::Record::pair);
  EXPECT_EQ(std::get<batch::DataFileCommand>(data).input, "-pairs.txt");
  // A lone "-" counts as an input name, not as an option, and needs no "--" before it.
  EXPECT_EQ(std::get<batch::DataFileCommand>(parse({"statistics", "-"})).record, mathematics::Record::singleValue);
  // A journal does not turn the start into a batch command: the result is still interactive, with
  // the name filled in. The form with "=" at the end of this test must give the same.
  EXPECT_EQ(std::get<InteractiveCommand>(parse({"--journal", "j.txt"})).journal, "j.txt");
  // Mixes both ways of giving a value, "=" and the next word, and ends with a dashed input after
  // "--". The constituent names are matched without regard to case, so "m2" is found as M2, and
  // the order of the list is kept.
  const auto harmonics = parse({"harmonics", "--csv", "--constituents=Z0,m2,S2", "--residuals", "r.csv", "--", "-t"});
  ASSERT_TRUE(std::holds_alternative<batch::HarmonicsCommand>(harmonics));
  const auto& tide = std::get<batch::HarmonicsCommand>(harmonics);
  EXPECT_EQ(tide.input, "-t");
  EXPECT_TRUE(tide.csv);
  EXPECT_EQ(tide.residuals, "r.csv");
  ASSERT_EQ(tide.constituents.size(), 2u);  // Z0 is always fitted
  EXPECT_EQ(tide.constituents[0]->name, "M2");
  EXPECT_EQ(tide.constituents[1]->name, "S2");
  // With no --constituents the list stays empty instead of being filled with a default set, so the
  // code that runs the command can tell that nothing was chosen.
  EXPECT_TRUE(std::get<batch::HarmonicsCommand>(parse({"harmonics", "-"})).constituents.empty());
  EXPECT_EQ(std::get<InteractiveCommand>(parse({"--journal=j.txt"})).journal, "j.txt");
}

TEST(CommandLine, StationCommands) {
  // Parses a line that must give a single-table station command. If it does not, the failure is
  // recorded together with the parser's message, and a default command is returned so that
  // std::get does not throw and the remaining checks still run.
  const auto stations = [](const std::vector<std::string_view>& arguments) {
    const Command command = parse(arguments);
    EXPECT_TRUE(std::holds_alternative<batch::StationCommand>(command))
        << (std::holds_alternative<UsageError>(command) ? std::get<UsageError>(command).message : "");
    return std::holds_alternative<batch::StationCommand>(command) ? std::get<batch::StationCommand>(command)
                                                                  : batch::StationCommand{};
  };
  // The shortest line for a text input: a mode, the meaning of the vertical column and a file. The
  // checks after it fix what each option is when left out, so a changed default shows up here
  // first.
  const auto plain = stations({"stations", "I", "--depths", "in.txt"});
  EXPECT_EQ(plain.mode, RunMode::tableI);
  EXPECT_EQ(plain.depthOrPressure, DepthOrPressure::depth);
  EXPECT_EQ(plain.input, "in.txt");
  EXPECT_EQ(plain.output, "-");
  // The settings hold the layout and the formulas as numbers, so they are turned into the enums
  // before comparing.
  EXPECT_EQ(plain.layout, static_cast<StationLayout>(kSettings.stationFormat));
  EXPECT_EQ(plain.lapseRateFormula, seawater::lapseRateFormulaNumbered(kSettings.lapseRateFormula));
  EXPECT_EQ(plain.soundSpeedFormula, seawater::soundSpeedFormulaNumbered(kSettings.soundSpeedFormula));
  EXPECT_FALSE(plain.maxLevels.has_value());  // once the setting's 500: the table now grows with the station
  EXPECT_FALSE(plain.csv || plain.quiet);

  // The mode stands after several options and the input comes last, which shows that order does
  // not matter. It also shows that "out.csv" is consumed as the value of -o; otherwise it would be
  // taken for the mode.
  const auto full = stations({"stations", "--pressures", "-o", "out.csv", "convection", "--csv", "-q",
                              "--lapse-rate=eos", "--sound-speed", "wilson", "--max-levels=20", "--layout", "2", "-"});
  EXPECT_EQ(full.mode, RunMode::winterConvection);
  EXPECT_EQ(full.depthOrPressure, DepthOrPressure::pressure);
  EXPECT_EQ(full.input, "-");
  EXPECT_EQ(full.output, "out.csv");
  EXPECT_TRUE(full.csv && full.quiet);
  EXPECT_EQ(full.lapseRateFormula, seawater::LapseRateFormula::equationOfState);
  EXPECT_EQ(full.soundSpeedFormula, seawater::SoundSpeedFormula::wilson);
  EXPECT_EQ(full.maxLevels, 20);
  EXPECT_EQ(full.layout, StationLayout::blocks);

  // The word after --file2 belongs to that option, so the only free word left, tgrid.txt, is the
  // main input. Swapping the two would exchange the grids without any error from the parser.
  const auto grids = stations({"stations", "II", "--depths", "--layout=3", "--file2", "sgrid.txt", "tgrid.txt"});
  EXPECT_EQ(grids.layout, StationLayout::pairedGrids);
  EXPECT_EQ(grids.secondFile, "sgrid.txt");
  EXPECT_EQ(grids.mode, RunMode::tableII);

  EXPECT_EQ(stations({"stations", "I", "--depths", "--", "-o"}).input, "-o");  // a file named -o

  // A format that is not one of the numbered layouts needs neither --depths nor --pressures, and
  // the choice then stays empty instead of taking a default. With --format layout1 the same
  // omission is an error, as the table of refused lines shows.
  const auto argo = stations({"stations", "II", "--format", "argo", "--raw", "--ipts68", "p.nc"});
  EXPECT_EQ(argo.format, formats::InputFormat::argo);
  EXPECT_FALSE(argo.depthOrPressure);
  EXPECT_TRUE(argo.raw);
  EXPECT_EQ(argo.scale, stations::TemperatureScale::ipts68);
  EXPECT_FALSE(stations({"stations", "I", "p.nc"}).format);  // recognised when it is read
  // No --format is given: naming columns is enough to select CSV. The value "-45.5" follows --lat
  // as a separate word and must be read as a number although it starts with a dash.
  const auto cast =
      stations({"stations", "I", "--columns=p=PrDM,t=T090C,s=Sal00", "--lat", "-45.5", "--lon=170.25", "c.csv"});
  EXPECT_EQ(cast.format, formats::InputFormat::csv);
  EXPECT_EQ(cast.cast.columns.pressure, "PrDM");
  EXPECT_EQ(cast.cast.columns.temperature, "T090C");
  EXPECT_EQ(cast.cast.columns.salinity, "Sal00");
  EXPECT_EQ(cast.cast.latitude, -45.5);
  EXPECT_EQ(cast.cast.longitude, 170.25);
  // A decimal comma, as the forms take it: one value, not a list.
  const auto comma = stations({"stations", "I", "--lat", "60,5", "--lon=-5,25", "c.csv"});
  EXPECT_EQ(comma.cast.latitude, 60.5);
  EXPECT_EQ(comma.cast.longitude, -5.25);
  // This option may be repeated, and the markers add up in the order given, unlike --constituents,
  // which is refused the second time. It also implies CSV by itself, and "-999" is again a value,
  // not an option.
  const auto markers = stations({"stations", "I", "--missing", "-999", "--missing=NA", "c.csv"});
  EXPECT_EQ(markers.format, formats::InputFormat::csv);
  EXPECT_EQ(markers.cast.missing, (std::vector<std::string>{"-999", "NA"}));
  // An explicit format wins over the CSV that --columns and --lat would otherwise imply. Only the
  // temperature column is named, so a partial list is accepted.
  const auto cnv = stations({"stations", "I", "--format=cnv", "--columns=t=t190C", "--lat", "60", "c.cnv"});
  EXPECT_EQ(cnv.format, formats::InputFormat::cnv);
  EXPECT_EQ(cnv.cast.columns.temperature, "t190C");
  // The format name layout2 sets the same field as --layout 2, so both spellings lead to
  // StationLayout::blocks.
  const auto layout = stations({"stations", "I", "--format=layout2", "--pressures", "--its90", "b.txt"});
  EXPECT_EQ(layout.layout, StationLayout::blocks);
  EXPECT_EQ(layout.scale, stations::TemperatureScale::its90);
  // A stream's limit in bytes, or in 1024s of them.
  const std::pair<std::string_view, std::uint64_t> sizes[] = {{"1", 1},
                                                              {"4096", 4096},
                                                              {"64k", 65536},
                                                              {"3M", 3u << 20},
                                                              {"4G", std::uint64_t{4} << 30},
                                                              {"1024G", std::uint64_t{1} << 40}};
  // The suffix multiplies by a power of 1024 and is accepted in either case: 64k is 64 * 1024 =
  // 65536 and 3M is 3 * 1048576 = 3145728. The larger sizes are shifted as 64-bit values because 4
  // << 30 does not fit in 32 bits. The last one, 1024G or 2 to the power 40, is the largest
  // allowed; 1025G is among the refused lines.
  for (const auto& [said, bytes] : sizes) {
    // The arguments are views, so the joined text needs a named string that outlives the parsing.
    // A view of a temporary made in an earlier statement would dangle.
    const std::string option = "--max-input-size=" + std::string(said);
    EXPECT_EQ(stations({"stations", "I", option, "p.nc"}).maxInputSize, bytes) << said;
  }
  // Left out, the limit is not empty but 1G, that is 1073741824 bytes.
  EXPECT_EQ(stations({"stations", "I", "p.nc"}).maxInputSize, std::uint64_t{1} << 30);
  EXPECT_FALSE(stations({"stations", "I", "p.nc"}).threads);  // one per CPU
  EXPECT_EQ(stations({"stations", "I", "--threads=3", "p.nc"}).threads, 3);

  // Many inputs, each into its table in a folder.
  const Command many = parse({"stations", "I", "--depths", "--csv", "a.txt", "d/b.txt", "--output-dir", "out"});
  // This line is parsed directly because the helper above accepts only the single-table command,
  // while an output folder with several inputs gives a different alternative. The options common
  // to all inputs are held once, in each.
  ASSERT_TRUE(std::holds_alternative<batch::StationFilesCommand>(many));
  const auto& files = std::get<batch::StationFilesCommand>(many);
  EXPECT_EQ(files.inputs, (std::vector<std::string>{"a.txt", "d/b.txt"}));
  EXPECT_EQ(files.outputFolder, "out");
  EXPECT_TRUE(files.each.csv);
  // The input's own folder is dropped and the new ending is added after the old one, not put in
  // its place: d/b.txt becomes b.txt.csv inside out.
  EXPECT_EQ(batch::outputInFolder(files, "d/b.txt"), "out/b.txt.csv");
}

// Each case must be refused, and for the expected reason. A line that breaks two rules also fixes
// which one is reported: layout 3 with --netcdf and no -o must name the layout conflict, not the
// absent output file.
TEST(CommandLine, UsageErrorsSayWhatIsWrong) {
  struct Case {
    std::vector<std::string_view> arguments;
    // A fragment that must occur somewhere in the message, not the whole of it. It has to be
    // specific enough to tell the rule apart from others, and an empty one would match anything.
    std::string message;
  };
  // Several neighbours differ only in how a value is absent: the line ends, "=" has nothing after
  // it, or the next word is empty. For an output name all three give the same complaint, with the
  // option spelled as the user wrote it. In the last case --title takes a.nc as its value, which
  // leaves the plot without an input. The constituent listed twice is reported as M2 although it
  // was first written m2.
  const Case cases[] = {
      {{"process"}, "unknown command or option 'process'"},
      {{"--help", "x"}, "--help takes nothing more"},
      {{"--journal"}, "--journal needs a file name"},
      {{"statistics"}, "statistics needs a data file"},
      {{"regression", "a", "b"}, "more than one input file ('b')"},
      {{"statistics", "--csv", "a"}, "unknown option '--csv'"},
      {{"harmonics"}, "harmonics needs a time series file"},
      {{"harmonics", "a", "b"}, "more than one input file ('b')"},
      {{"harmonics", "a", "--constituents", "M2,X1"}, "unknown constituent 'X1'"},
      {{"harmonics", "a", "--constituents=M2,,S2"}, "unknown constituent ''"},
      {{"harmonics", "a", "--constituents", "m2,M2"}, "M2 is listed twice"},
      {{"harmonics", "a", "--constituents", "Z0"}, "needs a constituent besides Z0"},
      {{"harmonics", "a", "--constituents"}, "--constituents takes one list"},
      {{"harmonics", "a", "--constituents", "M2", "--constituents", "S2"}, "--constituents takes one list"},
      {{"harmonics", "a", "--residuals"}, "--residuals needs the name of a file"},
      {{"harmonics", "a", "--residuals", "-"}, "--residuals needs the name of a file"},
      {{"harmonics", "a", "--csv=1"}, "--csv takes no value"},
      {{"harmonics", "a", "-o", "b"}, "unknown option '-o'"},
      {{"--journal", "j.txt", "x"}, "--journal takes only its file name"},
      {{"stations"}, "stations needs a mode"},
      {{"stations", "III", "--depths", "a"}, "unknown mode 'III'"},
      {{"stations", "I", "--layout", "1", "a"}, "--depths or --pressures"},
      {{"stations", "I", "--depths", "--pressures", "a"}, "exclude each other"},
      {{"stations", "I", "--depths"}, "needs an input file"},
      {{"stations", "I", "--depths", "a", "b"}, "more than one input file ('b')"},
      {{"stations", "I", "--depths", "a", "-o"}, "-o needs a file name"},
      {{"stations", "I", "--depths", "a", "--output="}, "--output needs a file name"},
      {{"stations", "I", "--depths", "a", "-o", ""}, "-o needs a file name"},
      {{"stations", "I", "--depths", "--layout", "5", "a"}, "--layout takes 1, 2, 3 or 4"},
      {{"stations", "I", "--depths", "--layout=1.5", "a"}, "--layout takes"},
      {{"stations", "I", "--depths", "--max-levels", "0", "a"}, "--max-levels takes"},
      {{"stations", "I", "--depths", "--max-levels", "1e9", "a"}, "--max-levels takes"},
      {{"stations", "I", "--max-input-size", "0", "a"}, "--max-input-size takes a number of bytes from 1 to 1024G"},
      {{"stations", "I", "--max-input-size", "1025G", "a"}, "--max-input-size takes"},
      {{"stations", "I", "--max-input-size", "1.5M", "a"}, "--max-input-size takes"},
      {{"stations", "I", "--max-input-size", "2T", "a"}, "--max-input-size takes"},
      {{"stations", "I", "--max-input-size=", "a"}, "--max-input-size takes"},
      {{"stations", "I", "--max-input-size", "G", "a"}, "--max-input-size takes"},
      {{"stations", "I", "--depths", "--lapse-rate", "fast", "a"}, "--lapse-rate takes bryden or eos"},
      {{"stations", "I", "--depths", "--sound-speed", "", "a"}, "--sound-speed takes"},
      {{"stations", "I", "--depths", "--csv=yes", "a"}, "--csv takes no value"},
      {{"stations", "I", "--depths", "--verbose", "a"}, "unknown option '--verbose'"},
      {{"stations", "I", "--depths", "--layout", "3", "a"}, "layout 3 needs its second file"},
      {{"stations", "I", "--depths", "--file2", "b", "a"}, "--file2 belongs to layout 3 only"},
      {{"stations", "I", "--depths", "--layout", "3", "--file2", "b", "a", "-o", "t"}, "no -o, --output-dir or --csv"},
      {{"stations", "I", "--depths", "--layout", "3", "--file2", "b", "a", "--output-dir", "t"}, "no -o, --output-dir"},
      {{"stations", "I", "--depths", "a", "b", "-o", "t"}, "more than one input file ('b'): --output-dir DIR"},
      {{"stations", "I", "--depths", "a", "--output-dir", "d", "-o", "t"}, "-o and --output-dir"},
      {{"stations", "I", "--depths", "a", "-", "--output-dir", "d"}, "names each table after its input: no '-'"},
      {{"stations", "I", "--depths", "a", "--output-dir="}, "--output-dir needs a folder"},
      {{"stations", "I", "--depths", "--threads", "0", "a"}, "--threads takes a whole number from 1 to 1024"},
      {{"stations", "I", "--depths", "--threads", "two", "a"}, "--threads takes"},
      {{"stations", "I", "--depths", "--layout", "3", "--file2", "b", "-"}, "give it by name"},
      {{"stations", "I", "--depths", "--netcdf", "a"}, "--netcdf needs its file: -o FILE"},
      {{"stations", "I", "--depths", "--netcdf", "a", "-o", "-"}, "--netcdf needs its file"},
      {{"stations", "I", "--depths", "--netcdf", "--csv", "a", "-o", "t"}, "choose one"},
      {{"stations", "I", "--depths", "--layout", "3", "--file2", "b", "--netcdf", "a"}, "no -o, --output-dir or --csv"},
      {{"stations", "I", "--format", "netcdf", "a"}, "--format takes argo, csv"},
      {{"stations", "I", "--format", "argo", "--layout", "2", "a"}, "--layout and --format say different things"},
      {{"stations", "I", "--format", "layout1", "a"}, "--depths or --pressures"},
      {{"stations", "I", "--its90", "--ipts68", "a"}, "exclude each other"},
      {{"stations", "I", "--columns", "p=PRES,x=X", "a"}, "--columns takes"},
      {{"stations", "I", "--lat", "95", "a"}, "--lat takes -90 to 90"},
      {{"stations", "I", "--lat", "60,5,1", "a"}, "--lat takes -90 to 90"},
      {{"stations", "I", "--format", "argo", "--lat", "5", "a"}, "belong to CSV casts"},
      {{"stations", "I", "--depths", "--layout", "2", "--missing", "-999", "a"}, "belong to CSV casts"},
      {{"stations", "I", "--missing", "", "a"}, "--missing needs the text of a missing value"},
      {{"stations", "I", "--depths", "--layout", "3", "--file2", "b", "--its90", "a"}, "no --its90"},
      {{"plot"}, "plot needs its kind: ts or profiles"},
      {{"plot", "map", "a"}, "unknown plot 'map'"},
      {{"plot", "ts", "-o", "t.png"}, "plot needs an input file"},
      {{"plot", "ts", "a.nc"}, "plot needs its file: -o FILE.png"},
      {{"plot", "ts", "a.nc", "-o", "t.gif"}, "format comes from its file name"},
      {{"plot", "ts", "a.nc", "b.nc", "-o", "t.png"}, "more than one input file ('b.nc')"},
      {{"plot", "ts", "--layout", "1", "a.txt", "-o", "t.png"}, "--depths or --pressures"},
      {{"plot", "ts", "--csv", "a.nc", "-o", "t.png"}, "not of a plot"},
      {{"plot", "ts", "--depths", "--layout", "3", "--file2", "b", "a", "-o", "t.png"}, "layout 3 holds"},
      {{"plot", "ts", "--stations", "7-3", "a.nc", "-o", "t.png"}, "--stations takes"},
      {{"plot", "ts", "--stations", "3,", "a.nc", "-o", "t.png"}, "--stations takes"},
      {{"plot", "ts", "--stations", "x", "a.nc", "-o", "t.png"}, "--stations takes"},
      {{"plot", "ts", "--size", "800", "a.nc", "-o", "t.png"}, "--size takes"},
      {{"plot", "ts", "--size", "800x20000", "a.nc", "-o", "t.png"}, "--size takes"},
      {{"plot", "ts", "--quantities", "t", "a.nc", "-o", "t.png"}, "--quantities belongs to plot profiles"},
      {{"plot", "profiles", "--quantities", "t,rho", "a.nc", "-o", "t.png"}, "--quantities takes"},
      {{"plot", "ts", "--title", "a.nc"}, "plot needs an input file"},
  };
  for (const Case& c : cases) {
    const Command command = parse(c.arguments);
    // An accepted line ends the whole test here, since there is no message to read, and the cases
    // after it are not tried. A wrong message only records a failure and the loop goes on. The
    // fragment is printed to identify the case.
    ASSERT_TRUE(std::holds_alternative<UsageError>(command)) << c.message;
    EXPECT_NE(std::get<UsageError>(command).message.find(c.message), std::string::npos)
        << std::get<UsageError>(command).message;
  }
}

// A plot command contains a station command, so input, output and the depth choice are looked up
// in its stations member, while kind, selection, title and size belong to the plot itself.
TEST(CommandLine, PlotCommands) {
  const Command ts = parse(
      {"plot", "ts", "--depths", "--stations", "3,7-9", "--title=Cast 7", "--size", "640x480", "a.txt", "-o", "t.svg"});
  ASSERT_TRUE(std::holds_alternative<batch::PlotCommand>(ts));
  const batch::PlotCommand& plot = std::get<batch::PlotCommand>(ts);
  EXPECT_EQ(plot.kind, batch::PlotKind::ts);
  // A single number becomes a range with equal ends, so "3,7-9" gives the pairs 3 to 3 and 7 to 9,
  // both ends included in the text's own order.
  EXPECT_EQ(plot.selection, (plots::StationSelection{{3, 3}, {7, 9}}));
  EXPECT_EQ(plot.title, "Cast 7");
  EXPECT_EQ(plot.size, (std::pair{640, 480}));
  EXPECT_EQ(plot.stations.input, "a.txt");
  EXPECT_EQ(plot.stations.output, "t.svg");
  EXPECT_EQ(plot.stations.depthOrPressure, DepthOrPressure::depth);

  // The quantities must come back in the order typed, here n before sigma-theta. The output "-" is
  // accepted although it has no ending to tell the image format, whereas a name such as t.gif is
  // refused for its ending.
  const Command profiles = parse({"plot", "profiles", "--quantities", "n,sigma-theta", "-", "-o", "-"});
  ASSERT_TRUE(std::holds_alternative<batch::PlotCommand>(profiles));
  const batch::PlotCommand& panels = std::get<batch::PlotCommand>(profiles);
  EXPECT_EQ(panels.quantities, (std::vector{plots::Quantity::frequency, plots::Quantity::sigmaTheta}));
  EXPECT_EQ(panels.stations.input, "-");
  // A size left out stays empty, so it can be told apart from one that was asked for.
  EXPECT_FALSE(panels.size);
}

// Guards against an option that the parser knows but the help does not mention. The list is kept
// by hand and is not derived from the parser, so a new option has to be added here too. Two
// entries, the exit status heading and the plot synopsis, are not options but parts of the text
// that must also stay.
TEST(CommandLine, HelpNamesEveryOption) {
  const std::string help = usageText();
  for (const char* option : {"--depths",   "--pressures",      "--layout",      "--file2",      "--csv",
                             "--quiet",    "--lapse-rate",     "--sound-speed", "--max-levels", "--output",
                             "--version",  "--self-test",      "--journal",     "Exit status",  "--format",
                             "--raw",      "--columns",        "--lat",         "--lon",        "--its90",
                             "--ipts68",   "--max-input-size", "--threads",     "--output-dir", "plot ts|profiles",
                             "--stations", "--title",          "--size",        "--quantities"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  // Compared exactly, with the column padding and the line break, so rewrapping or realigning this
  // entry of the help means changing the expected text as well.
  EXPECT_NE(help.find("--max-levels N           refuse a station of more than N levels (default:\n"
                      "                           none, the table grows with the longest station)"),
            std::string::npos);
}

}  // namespace
}  // namespace ondrava::app
