#include "formats/station_input.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "formats/peeked_input.hpp"
#include "tests/formats/argo_fixture.hpp"

namespace ondrava::formats {
namespace {

using stations::DepthOrPressure;
using stations::TemperatureScale;

TEST(StationInput, KindsRecognisedFromTheFirstBytes) {
  EXPECT_EQ(recogniseFormat(argoFile("core_r")), InputFormat::argo);
  EXPECT_EQ(recogniseFormat(argoFile("multi", "nc4")), InputFormat::argo);
  EXPECT_EQ(recogniseFormat("# cast\nPressure [dbar],Temperature [degC],Salinity\n"), InputFormat::csv);
  EXPECT_EQ(recogniseFormat("7 60.25 20.5 2\n0 10 35\n10 9 35\n"), std::nullopt);
  EXPECT_EQ(recogniseFormat("CTD,20230615EXAMPLE\r\nNUMBER_HEADERS = 1\r\n"), InputFormat::exchange);
  EXPECT_EQ(recogniseFormat(std::string_view("PK\x03\x04\x14\0", 6)), InputFormat::exchange);  // a zip of them
  // Its depth, temperature and salinity columns would make it a cast.
  EXPECT_EQ(recogniseFormat(stations::readFile(stations::stationData("../odv/two_stations.txt"))), InputFormat::odv);
}

TEST(StationInput, ChoicesAndTheScaleEachFormatTakes) {
  struct Case {
    std::string text;
    InputChoices choices;
    InputProblem problem;
    DepthOrPressure given;
    TemperatureScale scale;
    bool named;
  };
  InputChoices layout;
  layout.given = DepthOrPressure::depth;
  InputChoices layoutIts90 = layout;
  layoutIts90.scale = TemperatureScale::its90;
  InputChoices csv;
  csv.format = InputFormat::csv;
  csv.cast.latitude = 60.5;
  csv.cast.longitude = 5.0;
  InputChoices argo;
  argo.format = InputFormat::argo;
  InputChoices argoIpts68 = argo;
  argoIpts68.scale = TemperatureScale::ipts68;
  InputChoices argoDepths = argo;
  argoDepths.given = DepthOrPressure::depth;
  const std::string argoBytes = argoFile("core_r");
  InputChoices exchange;
  exchange.format = InputFormat::exchange;
  InputChoices exchangeDepths = exchange;
  exchangeDepths.given = DepthOrPressure::depth;
  const std::string exchangeText =
      "CTD,20230615EXAMPLE\nNUMBER_HEADERS = 1\nCTDPRS,CTDTMP,CTDSAL\nDBAR,ITS-90,PSS-78\nEND_DATA\n";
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

TEST(StationInput, PeekedInputGivesTheWholeStreamAgain) {
  std::string text(100000, 'x');
  for (std::size_t i = 0; i < text.size(); i += 7) text[i] = static_cast<char>('a' + i % 26);
  std::istringstream source(text);
  PeekedInput peeked(source, 64);
  EXPECT_EQ(peeked.head(), text.substr(0, 64));
  const std::string again{std::istreambuf_iterator<char>(peeked.stream()), std::istreambuf_iterator<char>()};
  EXPECT_EQ(again, text);
  std::istringstream shortSource("ab");
  PeekedInput peekedShort(shortSource);
  EXPECT_EQ(peekedShort.head(), "ab");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(peekedShort.stream()), {}), "ab");
}

}  // namespace
}  // namespace ondrava::formats
