/*
 * Runs the plot command in process on small inputs and checks what it leaves behind: the output
 * file, the exit status and the messages. SVG output goes through a small text scanner, which
 * counts polylines by colour and lists texts with their colour and place, so the tests can reason
 * about curves, legends and axis numbers. PNG output is taken apart chunk by chunk and inflated.
 * Two tests stop before drawing and compare the values handed to the plot with the CSV that the
 * station command writes for the same input. The fixture gives the tests a folder for their files
 * and one message stream, which is emptied before each plot run.
 */
#include "batch/plot_command.hpp"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "batch/exit_status.hpp"
#include "seawater/seawater.hpp"
#include "tests/formats/argo_fixture.hpp"
#include "tests/stations/station_fixture.hpp"
#include "tests/support/test_folder.hpp"
#include "text/number_parse.hpp"

namespace ondrava::batch {
namespace {

namespace fs = std::filesystem;
using stations::DepthOrPressure;
using stations::readFile;

// The station data folder is the starting point, so the path given here is relative to its parent:
// "casts/two_stations.csv" becomes "../casts/two_stations.csv".
std::string testData(const std::string& path) { return stations::stationData("../" + path); }

// What the SVG of PLplot holds: its polylines by colour, its texts.
struct SvgText {
  std::string fill;
  std::string text;  // UTF-8
  // The last two numbers of the element's transform matrix, which place the text on the page.
  double x = 0.0, y = 0.0;
};
struct Svg {
  // A colour that no polyline uses has no entry, so at() throws for it and count() gives 0.
  std::map<std::string, int> polylines;  // by stroke colour
  std::vector<SvgText> texts;
};

// Returns the value between the quotes, or an empty string when the element lacks the attribute.
// The blank searched for before the name keeps a longer name that merely ends in this one from
// matching.
std::string attribute(std::string_view element, std::string_view name) {
  const std::size_t at = element.find(" " + std::string(name) + "=\"");
  if (at == std::string_view::npos) return {};
  // Skips the blank, the name, the equals sign and the opening quote: for fill, 4 + 3 = 7
  // characters after the blank's position.
  const std::size_t from = at + name.size() + 3;
  return std::string(element.substr(from, element.find('"', from) - from));
}

// Encodes code points up to 0xFFFF in one, two or three bytes. θ is 0x3B8 and becomes CE B8; the
// bullet is 0x2022 and becomes E2 80 A2.
void appendUtf8(std::string& text, unsigned code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The characters of a text element: its tspans' entities and letters.
std::string textOf(std::string_view content) {
  std::string text;
  // The loop has no step of its own: each branch moves i past what it consumed, be it a tag, an
  // entity or one byte. Tags and entities have to be closed within the content.
  for (std::size_t i = 0; i < content.size();) {
    if (content[i] == '<') {
      i = content.find('>', i) + 1;
    } else if (content.substr(i, 3) == "&#x") {
      const std::size_t end = content.find(';', i);
      // The hexadecimal digits lie between "&#x" and the semicolon. For "&#x3b8;" at i = 0, end is
      // 6 and the 6 - 0 - 3 = 3 digits "3b8" are read.
      appendUtf8(text, static_cast<unsigned>(std::stoul(std::string(content.substr(i + 3, end - i - 3)), nullptr, 16)));
      i = end + 1;
    } else {
      text += content[i++];
    }
  }
  return text;
}

// Scans for the two elements the tests need instead of parsing XML, so it depends on how the
// driver lays out its output: polylines that close themselves with "/>" and text tags whose ">"
// stands on a line of its own.
Svg parseSvg(const std::string& svg) {
  Svg parsed;
  for (std::size_t at = svg.find("<polyline"); at != std::string::npos; at = svg.find("<polyline", at + 1)) {
    ++parsed.polylines[attribute(std::string_view(svg).substr(at, svg.find("/>", at) - at), "stroke")];
  }
  for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
    // The line break and ">" that end the opening tag are two characters, hence the content starts
    // at open + 2.
    const std::size_t open = svg.find("\n>", at);
    const std::string_view element = std::string_view(svg).substr(at, open - at);
    const std::size_t close = svg.find("</text>", open);
    SvgText text{attribute(element, "fill"), textOf(std::string_view(svg).substr(open + 2, close - open - 2))};
    // Drops the seven characters of "matrix(". The numbers must be separated by blanks, as the
    // stream extraction below would stop at a comma. A text without a transform makes substr
    // throw, which fails the test.
    std::istringstream matrix(attribute(element, "transform").substr(7));  // matrix(a b c d x y)
    double ignored = 0.0;
    matrix >> ignored >> ignored >> ignored >> ignored >> text.x >> text.y;
    parsed.texts.push_back(text);
  }
  return parsed;
}

bool holdsText(const Svg& svg, const std::string& wanted) {
  return std::any_of(svg.texts.begin(), svg.texts.end(), [&](const SvgText& t) { return t.text == wanted; });
}

// The values of the frame's numbers along one axis: the most numbers that
// share a place across it (y for the bottom axis, x for the left one).
std::vector<double> tickValues(const Svg& svg, double SvgText::*across) {
  // Places are rounded to tenths, so labels at 412.31 and 412.34 both fall under key 4123 and
  // count as one line.
  std::map<long, std::vector<double>> lines;
  for (const SvgText& text : svg.texts) {
    // Axis numbers are black; this keeps the grey isopycnal labels out of the count.
    if (text.fill != "#000000") continue;
    // Axis titles and other words do not parse as numbers and drop out here.
    if (const auto value = text::parseNumber(text.text)) lines[std::lround(text.*across * 10)].push_back(*value);
  }
  std::vector<double> most;
  for (const auto& [place, values] : lines) {
    // With equal counts the line of the smaller coordinate stays, since the map is walked in
    // ascending order and only a longer one replaces it.
    if (values.size() > most.size()) most = values;
  }
  return most;
}

class PlotCommandTest : public ::testing::Test, public testing::TestFolder {
 protected:
  PlotCommandTest() : TestFolder("ondrava-plot") {}

  // Leaves depthOrPressure unset, so inputs that do not say which of the two they give need it set
  // by the test.
  PlotCommand plotOf(const std::string& input, const std::string& output, PlotKind kind = PlotKind::ts) const {
    PlotCommand command;
    command.kind = kind;
    command.stations.input = input;
    command.stations.output = output;
    command.stations.quiet = true;
    return command;
  }

  // Empties the stream first, so that messages holds the text of this run alone when a test
  // compares it.
  int run(const PlotCommand& command) {
    messages.str("");
    return runPlotCommand(command, messages);
  }

  std::ostringstream messages;
};

struct FormatCase {
  std::string name;
  std::string input;
  // Sets what the format needs beyond its path. It is applied to two commands, one for each kind
  // of plot.
  std::function<void(StationCommand&)> choose;
  int stations;
  // The temperature scale expected in the axis titles.
  const char* scale;
  int dots = 0;  // the last stations, of one level, drawn as dots
};

// Every input format, plotted both ways into SVG: a path per station in its
// colour and one in the legend, isopycnals labelled within the plotted
// range of σθ, and the axes named with their units and temperature scale.
TEST_F(PlotCommandTest, EveryFormatPlotsItsStations) {
  const auto depths = [](StationCommand& c) { c.depthOrPressure = DepthOrPressure::depth; };
  const FormatCase cases[] = {
      {"free form", testData("stations/free_form.txt"), depths, 2, "IPTS-68"},
      {"blocks", testData("stations/blocks.txt"),
       [&](StationCommand& c) {
         depths(c);
         c.layout = stations::StationLayout::blocks;
       },
       2, "IPTS-68", 1},
      {"listing", testData("stations/listing.txt"),
       [&](StationCommand& c) {
         depths(c);
         c.layout = stations::StationLayout::listing;
       },
       1, "IPTS-68"},
      {"CSV", testData("casts/two_stations.csv"),
       [](StationCommand& c) { c.depthOrPressure = DepthOrPressure::pressure; }, 2, "ITS-90"},
      {"cnv", testData("cnv/cast.cnv"), [](StationCommand&) {}, 1, "ITS-90"},
      {"exchange", testData("exchange/33RR20230601_ct1.zip"), [](StationCommand&) {}, 2, "ITS-90"},
      {"ODV", testData("odv/two_stations.txt"), [](StationCommand&) {}, 2, "IPTS-68"},
      {"Argo", write("weddell.nc", formats::argoFile("weddell")), [](StationCommand&) {}, 2, "ITS-90"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlotCommand ts = plotOf(c.input, path("ts.svg"));
    c.choose(ts.stations);
    ASSERT_EQ(run(ts), kProcessed) << messages.str();
    const Svg diagram = parseSvg(readFile(path("ts.svg")));
    for (int i = 0; i < c.stations; ++i) {
      const bool dot = i >= c.stations - c.dots;
      // A station with a curve has two polylines in its colour, the curve and its legend line. A
      // station drawn as a dot has just the legend line, and its bullet is a text element counted
      // below. In the blocks case, 2 stations with 1 dot make i = 1 the dot.
      EXPECT_EQ(diagram.polylines.at(plots::stationColour(i)), dot ? 1 : 2) << i;
      EXPECT_EQ(std::count_if(diagram.texts.begin(), diagram.texts.end(),
                              [&](const SvgText& t) { return t.text == "•" && t.fill == plots::stationColour(i); }),
                dot ? 1 : 0);
    }
    // The next colour in the sequence must be absent, which shows that no further station was
    // drawn.
    EXPECT_EQ(diagram.polylines.count(plots::stationColour(c.stations)), 0u);
    EXPECT_TRUE(holdsText(diagram, "Salinity S (psu)"));
    EXPECT_TRUE(holdsText(diagram, std::string("Potential temperature θ (°C, ") + c.scale + ")"));

    // Numbers below the frame share their y, so grouping by y yields the salinities; grouping by x
    // yields the temperatures on the left.
    const std::vector<double> salinities = tickValues(diagram, &SvgText::y);
    const std::vector<double> temperatures = tickValues(diagram, &SvgText::x);
    ASSERT_GE(salinities.size(), 2u);
    ASSERT_GE(temperatures.size(), 2u);
    const auto [sLow, sHigh] = std::minmax_element(salinities.begin(), salinities.end());
    const auto [tLow, tHigh] = std::minmax_element(temperatures.begin(), temperatures.end());
    // The temperatures on this axis are potential ones, so with zero as the third argument sigma
    // is comparable to the σθ of the isopycnal labels.
    const auto sigma = [](double s, double t) { return seawater::densityState(float(s), float(t), 0.0f).sigma; };
    // The lightest water is the freshest and warmest, the densest the saltiest and coldest.
    const double lightest = sigma(*sLow, *tHigh) - 0.01, densest = sigma(*sHigh, *tLow) + 0.01;
    int isopycnals = 0;
    for (const SvgText& text : diagram.texts) {
      // Isopycnal labels are recognised by their grey alone.
      if (text.fill != "#969696") continue;
      ++isopycnals;
      const auto value = text::parseNumber(text.text);
      ASSERT_TRUE(value) << text.text;
      EXPECT_GE(*value, lightest);
      EXPECT_LE(*value, densest);
    }
    // Without a minimum count the range checks above would also pass on a diagram that has no
    // labels.
    EXPECT_GE(isopycnals, 2);

    PlotCommand profiles = plotOf(c.input, path("profiles.svg"), PlotKind::profiles);
    c.choose(profiles.stations);
    profiles.quantities = {plots::Quantity::temperature, plots::Quantity::sigmaTheta};
    ASSERT_EQ(run(profiles), kProcessed) << messages.str();
    const Svg panels = parseSvg(readFile(path("profiles.svg")));
    for (int i = 0; i < c.stations; ++i) {
      // Two quantities make two panels: a curve in each and the legend line give 3. A station of
      // one level keeps its legend line only.
      EXPECT_EQ(panels.polylines.at(plots::stationColour(i)), i >= c.stations - c.dots ? 1 : 3) << i;
    }
    EXPECT_TRUE(holdsText(panels, "Pressure p (dbar)"));
    EXPECT_TRUE(holdsText(panels, std::string("T (°C, ") + c.scale + ")"));
    EXPECT_TRUE(holdsText(panels, "σθ (kg/m³)"));
  }
}

// The PNG decodes to the pixels of the size asked for.
TEST_F(PlotCommandTest, PngHasTheSizeAskedFor) {
  for (const PlotKind kind : {PlotKind::ts, PlotKind::profiles}) {
    PlotCommand command = plotOf(write("weddell.nc", formats::argoFile("weddell")), path("plot.png"), kind);
    command.size = {640, 480};
    ASSERT_EQ(run(command), kProcessed) << messages.str();
    const std::string png = readFile(path("plot.png"));
    // The signature takes 8 bytes and the IHDR chunk 25 (length 4, type 4, data 13, checksum 4),
    // so the fixed offsets up to 25 read below are within the data.
    ASSERT_GT(png.size(), 33u);
    ASSERT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // PNG integers are big-endian. The cast to unsigned char matters for bytes from 0x80 up: 640
    // is 00 00 02 80, and a signed 0x80 would set all the higher bits of the result.
    const auto number = [&](std::size_t at) {
      std::uint32_t value = 0;
      for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(png[at + i]);
      return value;
    };
    ASSERT_EQ(png.substr(12, 4), "IHDR");
    const std::uint32_t width = number(16), height = number(20);
    EXPECT_EQ(width, 640u);
    EXPECT_EQ(height, 480u);
    const int bitDepth = png[24], colourType = png[25];
    ASSERT_EQ(bitDepth, 8);
    // Colour type 6 is RGBA and 2 is RGB; other types become 0 and are refused by the assertion
    // that follows.
    const std::uint32_t channels = colourType == 6 ? 4 : colourType == 2 ? 3 : 0;
    ASSERT_NE(channels, 0u) << colourType;
    // The image data may be split over several IDAT chunks, which form one zlib stream only when
    // joined in file order.
    std::string compressed;
    for (std::size_t at = 8; at + 8 <= png.size();) {
      const std::uint32_t length = number(at);
      if (png.substr(at + 4, 4) == "IDAT") compressed += png.substr(at + 8, length);
      // A chunk is its data plus 12 bytes: length, type and checksum of 4 each.
      at += 12 + length;
    }
    // One byte more than the image needs, so a stream that is a byte too long shows up in the size
    // comparison. At 640 by 480 in RGB the image takes 480 * (1 + 1920) = 922080 bytes.
    std::vector<unsigned char> pixels(height * (1 + width * channels) + 1);
    // Holds the buffer's capacity going in and the number of bytes written coming out.
    uLongf size = pixels.size();
    ASSERT_EQ(uncompress(pixels.data(), &size, reinterpret_cast<const Bytef*>(compressed.data()), compressed.size()),
              Z_OK);
    EXPECT_EQ(size, height * (1 + width * channels));  // a filter byte and the pixels of each row
  }
}

// What the T–S diagram draws of a station is what its table I holds: the
// potential temperature and salinity of every level, as written.
TEST_F(PlotCommandTest, TsPointsAreTableOneValues) {
  const std::string input = write("weddell.nc", formats::argoFile("weddell"));
  StationCommand table;
  table.input = input;
  table.output = path("t.csv");
  table.csv = true;
  table.quiet = true;
  ASSERT_EQ(runStationCommand(table, messages), kProcessed) << messages.str();
  std::istringstream csv(readFile(path("t.csv")));
  std::string line;
  std::getline(csv, line);
  std::vector<std::string> names;
  // The stream has its own copy of the header, so line can be reused for the single names.
  for (std::stringstream header(line); std::getline(header, line, ',');) names.push_back(line);
  const auto column = [&](const std::string& name) {
    return std::find(names.begin(), names.end(), name) - names.begin();
  };
  const auto theta = column("potential_temperature_ITS90_C"), salinity = column("salinity_psu");
  // A name that is not found gives the index past the last column.
  ASSERT_LT(theta, static_cast<long>(names.size()));

  PlotCommand plot = plotOf(input, path("ts.svg"));
  OpenedStations opened;
  std::vector<plots::PlotStation> drawn;
  // openStations returns something that tests false on success. Reading the stations directly
  // gives the very values to be drawn, with no drawing in between.
  ASSERT_FALSE(openStations(plot.stations, BatchMessages(Language::english), messages, opened));
  ASSERT_EQ(readPlotStations(plot, opened, messages, drawn), kProcessed) << messages.str();
  ASSERT_EQ(drawn.size(), 2u);
  std::size_t level = 0;
  // Station 41 comes first in the file, so its rows pair with drawn[0]; the loop ends at the first
  // row of another station.
  while (std::getline(csv, line) && line.starts_with("41,")) {
    std::vector<std::string> fields;
    for (std::stringstream row(line); std::getline(row, line, ',');) fields.push_back(line);
    ASSERT_LT(level, drawn[0].potentialTemperature.size());
    // Equality is exact: the CSV text has to carry enough digits to read back to the same float.
    EXPECT_EQ(drawn[0].potentialTemperature[level], static_cast<float>(*text::parseNumber(fields[theta])));
    EXPECT_EQ(drawn[0].salinity[level], static_cast<float>(*text::parseNumber(fields[salinity])));
    ++level;
  }
  EXPECT_EQ(level, drawn[0].potentialTemperature.size());
  // The fixed count keeps the test from passing when no row matched and both sides are empty.
  EXPECT_EQ(level, 33u);
}

// A frequency table II does not compute (water lighter below) is a gap in
// the profile, where the CSV of table II leaves its field empty.
TEST_F(PlotCommandTest, NotComputedValuesAreGaps) {
  // At equal salinity the 12 °C water at 20 m is lighter than the 10 °C water above it, so the
  // first level gets no frequency.
  const std::string input = write("inversion.txt", "5 60.00 -20.00 4\n0 10 35\n20 12 35\n50 9 35.1\n100 7 35.1\n");
  StationCommand table;
  table.input = input;
  table.output = path("t.csv");
  table.mode = stations::RunMode::tableII;
  table.depthOrPressure = DepthOrPressure::depth;
  table.csv = true;
  ASSERT_EQ(runStationCommand(table, messages), kProcessed) << messages.str();
  std::vector<std::string> frequencies;
  std::istringstream csv(readFile(path("t.csv")));
  std::string line;
  std::getline(csv, line);
  while (std::getline(csv, line)) {
    std::vector<std::string> fields;
    for (std::stringstream row(line); std::getline(row, line, ',');) fields.push_back(line);
    // Column 12, counted from 0, is the frequency. at() throws on a row that is too short instead
    // of reading past its end.
    frequencies.push_back(fields.at(12));
  }
  ASSERT_EQ(frequencies.size(), 4u);
  // Makes sure the input does produce a gap, as otherwise the NaN branch below would go untested.
  ASSERT_EQ(frequencies[0], "");

  PlotCommand plot = plotOf(input, path("p.svg"), PlotKind::profiles);
  plot.stations.depthOrPressure = DepthOrPressure::depth;
  OpenedStations opened;
  std::vector<plots::PlotStation> drawn;
  ASSERT_FALSE(openStations(plot.stations, BatchMessages(Language::english), messages, opened));
  ASSERT_EQ(readPlotStations(plot, opened, messages, drawn), kProcessed) << messages.str();
  ASSERT_EQ(drawn.size(), 1u);
  ASSERT_EQ(drawn[0].frequency.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    if (frequencies[k].empty()) {
      // NaN compares unequal even to itself, so a gap needs isnan rather than an equality check.
      EXPECT_TRUE(std::isnan(drawn[0].frequency[k])) << k;
    } else {
      EXPECT_EQ(drawn[0].frequency[k], static_cast<float>(*text::parseNumber(frequencies[k]))) << k;
    }
  }
}

// Bad input gets the station command's messages and statuses; nothing to
// plot is a read failure; a plot that cannot be written leaves no file.
TEST_F(PlotCommandTest, FailuresAsTheStationCommandHasThem) {
  const std::string good = testData("stations/free_form.txt");
  const std::string inputs[] = {
      path("missing.txt"),
      testData("archive/unreadable.txt"),
      testData("casts/one_cast.tsv"),
      folder().string(),
  };
  // The station command serves as the reference: both commands get the same input, and status and
  // text must agree, whatever they are.
  for (const std::string& input : inputs) {
    StationCommand table;
    table.input = input;
    table.output = "/dev/null";
    table.depthOrPressure = DepthOrPressure::depth;
    PlotCommand plot = plotOf(input, path("ts.png"));
    plot.stations.depthOrPressure = DepthOrPressure::depth;
    // plotOf makes its commands quiet; the table command is not, so the two must be put on a par
    // before their messages are compared.
    plot.stations.quiet = false;
    std::ostringstream tableMessages;
    const int tableStatus = runStationCommand(table, tableMessages);
    EXPECT_EQ(run(plot), tableStatus) << input;
    EXPECT_EQ(messages.str(), tableMessages.str());
  }
  const std::string argo = write("profile.nc", formats::argoFile("core_d"));
  PlotCommand depthsOfArgo = plotOf(argo, path("ts.png"));
  depthsOfArgo.stations.depthOrPressure = DepthOrPressure::depth;
  EXPECT_EQ(run(depthsOfArgo), kUsageError);

  // A copy in the test folder, so that a failure of this check would overwrite the copy and not
  // the shared test data.
  const std::string plotAsInput = write("in.svg", readFile(good));
  PlotCommand overwrite = plotOf(plotAsInput, plotAsInput);
  overwrite.stations.depthOrPressure = DepthOrPressure::depth;
  EXPECT_EQ(run(overwrite), kUsageError);
  EXPECT_EQ(messages.str(), "ondrava: The output '" + plotAsInput +
                                "' is an input file; it would be destroyed.\nTry 'ondrava --help'.\n");
  EXPECT_EQ(readFile(plotAsInput), readFile(good));

  PlotCommand none = plotOf(good, path("ts.png"));
  none.stations.depthOrPressure = DepthOrPressure::depth;
  // The file's stations are numbered 1 and 2, so this selection leaves none.
  none.selection = {{3, 9}};
  EXPECT_EQ(run(none), kReadFailure);
  EXPECT_EQ(messages.str(), "ondrava: '" + good +
                                "' holds no station with levels among those --stations selects; there is nothing "
                                "to plot.\n");

  // A folder already holds the output's name, so the plot cannot be put there.
  fs::create_directory(path("taken.png"));
  PlotCommand onAFolder = plotOf(good, path("taken.png"));
  onAFolder.stations.depthOrPressure = DepthOrPressure::depth;
  EXPECT_EQ(run(onAFolder), kWriteFailure);
  EXPECT_EQ(messages.str(), "ondrava: Write failure in '" + path("taken.png") + "': Is a directory.\n");
  PlotCommand nowhere = plotOf(good, path("no/such/folder/ts.png"));
  nowhere.stations.depthOrPressure = DepthOrPressure::depth;
  EXPECT_EQ(run(nowhere), kWriteFailure);
  EXPECT_EQ(messages.str(),
            "ondrava: Cannot create '" + path("no/such/folder/ts.png") + "': No such file or directory.\n");
  // Without its driver PLplot would end the process: the plot is refused first.
  fs::create_directory(path("no drivers"));
  ::setenv("PLPLOT_DRV_DIR", path("no drivers").c_str(), 1);
  // The same command failed with "Is a directory" before; now the driver's absence is reported
  // instead, which shows that it is checked before the output is.
  EXPECT_EQ(run(onAFolder), kWriteFailure);
  ::unsetenv("PLPLOT_DRV_DIR");
  EXPECT_EQ(messages.str(), "ondrava: PLplot has no pngcairo driver (" + path("no drivers") +
                                "/cairo.driver_info): install plplot-driver-cairo\n");
  // Removed so that the listing below shows only the inputs and what the plot runs left;
  // fs::remove deletes a folder only when it is empty.
  fs::remove(path("no drivers"));
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder())) left.push_back(entry.path().filename().string());
  // Directory iteration has no defined order.
  std::sort(left.begin(), left.end());
  // Two inputs and the folder made above: neither ts.png nor a partly written file remains after
  // the failures.
  EXPECT_EQ(left, (std::vector<std::string>{"in.svg", "profile.nc", "taken.png"}));
}

}  // namespace
}  // namespace ondrava::batch
