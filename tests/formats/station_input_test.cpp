/*
 * Tests the common way in for station files of all formats. recogniseFormat guesses the format
 * from the first bytes, openStationInput combines the caller's choices with what the file says and
 * returns either a reader or a problem with a message, and the reader then delivers stations.
 * Opening errors and reading errors are therefore checked in different places. PeekedInput, which
 * lets the first bytes be looked at without losing them from the stream, is tested last.
 */
#include "formats/station_input.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "formats/peeked_input.hpp"
#include "tests/formats/argo_fixture.hpp"
#include "tests/stations/station_fixture.hpp"

namespace ondrava::formats {
namespace {

using stations::DepthOrPressure;
using stations::ReadOutcome;
using stations::ReadProblem;
using stations::TemperatureScale;

TEST(StationInput, KindsRecognisedFromTheFirstBytes) {
  EXPECT_EQ(recogniseFormat(argoFile("core_r")), InputFormat::argo);
  EXPECT_EQ(recogniseFormat(argoFile("multi", "nc4")), InputFormat::argo);
  EXPECT_EQ(recogniseFormat("# cast\nPressure [dbar],Temperature [degC],Salinity\n"), InputFormat::csv);
  // Plain numbers carry no mark of their format, so there is no guess.
  EXPECT_EQ(recogniseFormat("7 60.25 20.5 2\n0 10 35\n10 9 35\n"), std::nullopt);
  EXPECT_EQ(recogniseFormat("CTD,20230615EXAMPLE\r\nNUMBER_HEADERS = 1\r\n"), InputFormat::exchange);
  // The length is given because the text ends in a zero byte, where a view made from the bare
  // literal would stop.
  EXPECT_EQ(recogniseFormat(std::string_view("PK\x03\x04\x14\0", 6)), InputFormat::exchange);  // a zip of them
  // Its depth, temperature and salinity columns would make it a cast.
  EXPECT_EQ(recogniseFormat(stations::readFile(stations::stationData("../odv/two_stations.txt"))), InputFormat::odv);
}

TEST(StationInput, ChoicesAndTheScaleEachFormatTakes) {
  struct Case {
    std::string text;
    InputChoices choices;
    InputProblem problem;
    // This and the next two fields are compared only when no problem is expected; in the refused
    // cases their values do not matter.
    DepthOrPressure given;
    TemperatureScale scale;
    bool named;
  };
  // The format stays at its default. Such a file does not say whether its levels are depths or
  // pressures, so the caller must; the case with empty choices is refused for that.
  InputChoices layout;
  layout.given = DepthOrPressure::depth;
  InputChoices layoutIts90 = layout;
  layoutIts90.scale = TemperatureScale::its90;
  InputChoices csv;
  csv.format = InputFormat::csv;
  // The CSV headers below have no position columns, so the position has to come from the choices.
  csv.cast.latitude = 60.5;
  csv.cast.longitude = 5.0;
  InputChoices argo;
  argo.format = InputFormat::argo;
  // A scale chosen by the caller wins over the ITS-90 otherwise expected for this file.
  InputChoices argoIpts68 = argo;
  argoIpts68.scale = TemperatureScale::ipts68;
  // Asking for depths is refused as a wrong choice, not as an unreadable file; the exchange format
  // does the same.
  InputChoices argoDepths = argo;
  argoDepths.given = DepthOrPressure::depth;
  const std::string argoBytes = argoFile("core_r");
  InputChoices exchange;
  exchange.format = InputFormat::exchange;
  InputChoices exchangeDepths = exchange;
  exchangeDepths.given = DepthOrPressure::depth;
  const std::string exchangeText =
      "CTD,20230615EXAMPLE\nNUMBER_HEADERS = 1\nCTDPRS,CTDTMP,CTDSAL\nDBAR,ITS-90,PSS-78\nEND_DATA\n";
  // The text 1 2 3 0 is a whole station: number 1 at 2, 3 with no levels. For it the scale counts
  // as named only if the caller chose it, while both CSV headers count as named: t090 gives
  // ITS-90, and plain temp gives IPTS-68.
  const Case cases[] = {
      {"1 2 3 0\n", layout, InputProblem::none, DepthOrPressure::depth, TemperatureScale::ipts68, false},
      {"1 2 3 0\n", layoutIts90, InputProblem::none, DepthOrPressure::depth, TemperatureScale::its90, true},
      {"1 2 3 0\n", {}, InputProblem::choices, DepthOrPressure::depth, TemperatureScale::ipts68, false},
      {"pres,t090,sal\n", csv, InputProblem::none, DepthOrPressure::pressure, TemperatureScale::its90, true},
      {"depth,temp,sal\n", csv, InputProblem::none, DepthOrPressure::depth, TemperatureScale::ipts68, true},
      {"depth,temp\n", csv, InputProblem::unreadable, DepthOrPressure::depth, TemperatureScale::ipts68, false},
      {argoBytes, argo, InputProblem::none, DepthOrPressure::pressure, TemperatureScale::its90, true},
      {argoBytes, argoIpts68, InputProblem::none, DepthOrPressure::pressure, TemperatureScale::ipts68, true},
      {argoBytes, argoDepths, InputProblem::choices, DepthOrPressure::depth, TemperatureScale::ipts68, false},
      {exchangeText, exchange, InputProblem::none, DepthOrPressure::pressure, TemperatureScale::its90, true},
      {exchangeText, exchangeDepths, InputProblem::choices, DepthOrPressure::depth, TemperatureScale::its90, false},
      {"CTD,x\nEND_DATA\n", exchange, InputProblem::unreadable, DepthOrPressure::depth, TemperatureScale::its90, false},
      {"PK\x03\x04 broken", exchange, InputProblem::unreadable, DepthOrPressure::depth, TemperatureScale::its90, false},
  };
  for (const Case& c : cases) {
    std::istringstream input(c.text);
    const StationInput opened = openStationInput(c.choices, input, {});
    EXPECT_EQ(opened.problem, c.problem) << c.text.substr(0, 20) << ": " << opened.message;
    if (opened.problem != InputProblem::none) continue;
    EXPECT_EQ(opened.given, c.given) << c.text.substr(0, 20);
    EXPECT_EQ(opened.notes.scale, c.scale) << c.text.substr(0, 20);
    EXPECT_EQ(opened.notes.scaleNamed, c.named) << c.text.substr(0, 20);
  }
}

// 1e39 was kept as an infinity and written as inf, while the text inf is
// refused: beyond single precision a value is no number in every format.
TEST(StationInput, AValueBeyondSinglePrecisionFailsItsLine) {
  struct Case {
    std::string name;
    InputFormat format;
    std::string text;
    // The line reported for the bad value, counted from 1 with the header included.
    long line;
  };
  std::string listingLevel(44, ' ');
  listingLevel[2] = ':';
  listingLevel.replace(9, 6, "  1e39");
  const std::string listing =
      std::string(7, '\n') + "17 1 2 3 4 6030 -3015\n" + std::string(7, '\n') + listingLevel + "\n";
  const std::string blockHeader = "A\n60 25\n-30 15\n" + std::string(7, '\n');
  const std::string cnvHeader =
      "* NMEA Latitude = 60 15.30 N\n* NMEA Longitude = 005 10.20 W\n# nquan = 3\n"
      "# name 0 = prDM: Pressure\n# name 1 = t090C: Temperature\n# name 2 = sal00: Salinity\n*END*\n";
  const std::string exchangeHeader = "CTD,x\nNUMBER_HEADERS = 1\nCTDPRS,CTDTMP,CTDSAL\nDBAR,ITS-90,PSS-78\n";
  const Case cases[] = {
      {"free-form level", InputFormat::layout1, "1 60 30 2\n0 10 35\n10 1e39 35\n", 3},
      {"free-form latitude", InputFormat::layout1, "1 1e39 30 1\n0 10 35\n", 1},
      {"free-form negative", InputFormat::layout1, "1 60 30 1\n-4e38 10 35\n", 2},
      {"block level", InputFormat::layout2, blockHeader + "   0.0   1000   3500\n  1e39   1000   3500\n", 12},
      {"block position", InputFormat::layout2, "A\n1e39 25\n-30 15\n", 3},
      {"listing level", InputFormat::layout4, listing, 16},
      {"listing position", InputFormat::layout4, std::string(7, '\n') + "17 1 2 3 4 1e41 -3015\n", 8},
      {"CSV", InputFormat::csv, "lat,lon,pres,temp,sal\n60,5,0,10,35\n60,5,10,9,1e39\n", 3},
      {"CSV decimal comma", InputFormat::csv, "lat;lon;pres;temp;sal\n60;5;0;10;35\n60;5;3,5e38;9;35\n", 3},
      {"cnv", InputFormat::cnv, cnvHeader + "0 10 35\n1e39 9 35\n", 9},
      {"exchange", InputFormat::exchange, exchangeHeader + "0,10,35\n10,-1e39,35\nEND_DATA\n", 6},
  };
  for (const Case& c : cases) {
    InputChoices choices;
    choices.format = c.format;
    // Needed by the plain layouts, which are refused without it.
    choices.given = DepthOrPressure::pressure;
    std::istringstream input(c.text);
    StationInput opened = openStationInput(choices, input, {});
    if (c.format == InputFormat::exchange) {
      // An exchange file is read whole when it is opened.
      EXPECT_EQ(opened.problem, InputProblem::unreadable) << c.name;
      EXPECT_EQ(opened.message, "a value that is not a number") << c.name;
      EXPECT_EQ(opened.line, c.line) << c.name;
      continue;
    }
    ASSERT_TRUE(opened.reader) << c.name << ": " << opened.message;
    const stations::ReadAll all = stations::readAll(*opened.reader);
    EXPECT_EQ(all.last.outcome, ReadOutcome::failure) << c.name;
    EXPECT_EQ(all.last.problem, ReadProblem::unreadable) << c.name;
    EXPECT_EQ(all.last.line, c.line) << c.name;
    // The good level before the bad one is not handed over either: a station that fails yields
    // nothing.
    EXPECT_TRUE(all.stations.empty()) << c.name;
  }
}

TEST(StationInput, PeekedInputGivesTheWholeStreamAgain) {
  std::string text(100000, 'x');
  // Index 0 gives a, 7 gives h and 14 gives o, so the text is not uniform and a shifted piece
  // would show in the comparison.
  for (std::size_t i = 0; i < text.size(); i += 7) text[i] = static_cast<char>('a' + i % 26);
  std::istringstream source(text);
  // The head is far shorter than the text, so the stream has to join the 64 bytes already taken to
  // the rest of the source.
  PeekedInput peeked(source, 64);
  EXPECT_EQ(peeked.head(), text.substr(0, 64));
  const std::string again{std::istreambuf_iterator<char>(peeked.stream()), std::istreambuf_iterator<char>()};
  EXPECT_EQ(again, text);
  std::istringstream shortSource("ab");
  // The source ends before the head is full. The head is then just what was there, and having met
  // the end must not leave the stream empty.
  PeekedInput peekedShort(shortSource);
  EXPECT_EQ(peekedShort.head(), "ab");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(peekedShort.stream()), {}), "ab");
}

}  // namespace
}  // namespace ondrava::formats
