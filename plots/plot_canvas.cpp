/*
 * Draws one plot page through PLplot's functions, reached by the library object given to the
 * constructor. The constructor sets device, file and page size, opens the page and loads the
 * palette; finish() or the destructor closes it. In between, area() has to come before frame(),
 * line() and the texts, which are placed in the viewport and window it sets. Colour, line width
 * and text size are state inside PLplot and last until changed, so the drawing methods set the
 * colour they need themselves.
 */
#include "plots/plot_canvas.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "plots/plplot_library.hpp"

namespace ondrava::plots {
namespace {

struct Rgb {
  int red, green, blue;
};

// PLplot's default text is large beside a plot of a few hundred points.
constexpr double kTextSize = 0.8;

// The order is that of Ink: entry 0 is the background, entry 3 the freezing line. The station
// colours follow from place 4, Ink::firstStation. Together they fill the 16 places PLplot's first
// colour map has by default, so a longer list would also need a larger map.
constexpr std::array<Rgb, 4> kInks = {{{255, 255, 255}, {0, 0, 0}, {150, 150, 150}, {0, 150, 220}}};
// Twelve colours told apart on screen and paper.
constexpr std::array<Rgb, kStationColours> kStations = {{{31, 119, 180},
                                                         {214, 39, 40},
                                                         {44, 160, 44},
                                                         {255, 127, 14},
                                                         {148, 103, 189},
                                                         {140, 86, 75},
                                                         {227, 119, 194},
                                                         {23, 190, 207},
                                                         {188, 189, 34},
                                                         {0, 0, 128},
                                                         {128, 0, 0},
                                                         {0, 100, 0}}};

// PLplot's device of a format, the driver that has it and its package.
struct Device {
  const char* name;
  const char* driver;
  const char* package;
};

Device deviceOf(PlotFormat format) {
  // svg leaves the switch instead of returning inside it, so the function ends in a return for any
  // value of format.
  switch (format) {
    case PlotFormat::png:
      return {"pngcairo", "cairo", "plplot-driver-cairo"};
    case PlotFormat::pdf:
      return {"pdfcairo", "cairo", "plplot-driver-cairo"};
    case PlotFormat::svg:
      break;
  }
  // PLplot's own SVG keeps texts as text, where Cairo's draws glyphs.
  return {"svg", "svg", "libplplot17"};
}

// The numbers of the axes through the program's formatting, at the
// decimals of their steps.
void axisLabel(PLINT axis, PLFLT value, PLCHAR_NC_VECTOR label, PLINT length, PLPointer data) {
  // data is the labelSteps_ of the canvas, x first and y second, as given to plslabelfunc. PLplot
  // calls this from within plbox, and snprintf cuts a text that does not fit its buffer.
  const Step* steps = static_cast<const Step*>(data);
  const std::string text = labelNumber(value, steps[axis == PL_Y_AXIS ? 1 : 0].decimals);
  std::snprintf(label, static_cast<std::size_t>(length), "%s", text.c_str());
}

}  // namespace

// Colours repeat after twelve stations: i = 13 gives place 4 + 1 = 5, the same red that
// stationColour(13) writes as #D62728. i must not be negative.
Ink stationInk(int i) { return static_cast<Ink>(static_cast<int>(Ink::firstStation) + i % kStationColours); }

std::string stationColour(int i) {
  const Rgb& c = kStations[static_cast<std::size_t>(i % kStationColours)];
  // Seven characters and the closing null.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.red, c.green, c.blue);
  return text;
}

std::string missingDriver(PlotFormat format) {
  const Device device = deviceOf(format);
  // PLplot itself looks for its drivers in this folder when the variable is set; an empty value
  // counts as unset here.
  const char* folder = std::getenv("PLPLOT_DRV_DIR");
  const std::string info = std::string(folder != nullptr && *folder != '\0' ? folder : ONDRAVA_PLPLOT_DRIVERS) + "/" +
                           device.driver + ".driver_info";
  std::ifstream lines(info);
  // The colon ends the device name, so "svg" does not match a line for "svgcairo". A driver_info
  // file that cannot be opened yields no lines and ends in the message below.
  const std::string wanted = std::string(device.name) + ":";
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(wanted)) return {};
  }
  return std::string("PLplot has no ") + device.name + " driver (" + info + "): install " + device.package;
}

std::string escaped(std::string_view text) {
  std::string result;
  for (const char c : text) {
    result += c;
    if (c == '#') result += '#';
  }
  return result;
}

// Device, file name, page size and background have to be set before plinit, which opens the output
// with them. pladv then enters the page, without which no viewport can be set.
Canvas::Canvas(const PlplotLibrary& pl, PlotFormat format, const std::string& path, int width, int height) : pl_(pl) {
  pl_.plsdev(deviceOf(format).name);
  pl_.plsfnam(path.c_str());
  pl_.plspage(0.0, 0.0, width, height, 0, 0);
  pl_.plscolbg(kInks[0].red, kInks[0].green, kInks[0].blue);
  pl_.plinit();
  for (std::size_t i = 0; i < kInks.size(); ++i) {
    pl_.plscol0(static_cast<PLINT>(i), kInks[i].red, kInks[i].green, kInks[i].blue);
  }
  for (std::size_t i = 0; i < kStations.size(); ++i) {
    pl_.plscol0(static_cast<PLINT>(kInks.size() + i), kStations[i].red, kStations[i].green, kStations[i].blue);
  }
  pl_.pladv(0);
  pl_.plschr(0.0, kTextSize);
  // PLplot keeps this pointer into the object, so the canvas must stay at its address until
  // finish() withdraws it.
  pl_.plslabelfunc(axisLabel, labelSteps_);
}

Canvas::~Canvas() { finish(); }

void Canvas::finish() {
  // Lets the destructor follow an explicit finish() without ending PLplot twice. The destructor
  // also closes the page when drawing throws.
  if (!open_) return;
  open_ = false;
  pl_.plslabelfunc(nullptr, nullptr);
  pl_.plend();
}

void Canvas::colour(int index) { pl_.plcol0(index); }

void Canvas::area(double left, double right, double bottom, double top, Range x, Range y) {
  pl_.plvpor(left, right, bottom, top);
  pl_.plwind(x.low, x.high, y.low, y.high);
}

void Canvas::frame(Step x, Step y, bool xAtTop, bool xNumbers, bool yNumbers) {
  // Stored before plbox, whose label callback reads the decimals from here.
  labelSteps_[0] = x;
  labelSteps_[1] = y;
  // "o" sends the numbers through axisLabel; "n" puts them on the usual side, "m" on the opposite
  // one, here the top. In the y options "v" keeps the numbers upright.
  const std::string xOptions = std::string("bcst") + (xNumbers ? (xAtTop ? "mo" : "no") : "");
  const std::string yOptions = std::string("bcst") + (yNumbers ? "nov" : "");
  colour(static_cast<int>(Ink::frame));
  pl_.plwidth(1.0);
  // With 0 subticks PLplot chooses their number itself.
  pl_.plbox(xOptions.c_str(), x.size, 0, yOptions.c_str(), y.size, 0);
}

void Canvas::edgeText(const char* side, double lines, double along, std::string_view text, double justify) {
  colour(static_cast<int>(Ink::frame));
  pl_.plmtex(side, lines, along, justify, escaped(text).c_str());
}

void Canvas::text(double x, double y, double dx, double dy, double justify, std::string_view text, Ink ink) {
  colour(static_cast<int>(ink));
  pl_.plptex(x, y, dx, dy, justify, escaped(text).c_str());
}

void Canvas::line(std::span<const float> x, std::span<const float> y, Ink ink, double width) {
  colour(static_cast<int>(ink));
  pl_.plwidth(width);
  // Draws the points gathered since the last gap and empties the buffers. Values 1, 2, NaN, 4 give
  // a line from 1 to 2 and a dot at 4; two gaps in a row draw nothing.
  const auto flush = [&] {
    if (x_.size() >= 2) pl_.plline(static_cast<PLINT>(x_.size()), x_.data(), y_.data());
    // A value between gaps, or a station of one level, is a dot.
    if (x_.size() == 1) pl_.plstring(1, x_.data(), y_.data(), "•");
    x_.clear();
    y_.clear();
  };
  for (std::size_t k = 0; k < x.size() && k < y.size(); ++k) {
    if (!std::isfinite(x[k]) || !std::isfinite(y[k])) {
      flush();
      continue;
    }
    x_.push_back(x[k]);
    y_.push_back(y[k]);
  }
  // The last run has no gap after it to draw it.
  flush();
}

// Multiplies the default, not the current size, so textSize(1.0) restores it after any other
// scale.
void Canvas::textSize(double scale) { pl_.plschr(0.0, kTextSize * scale); }

void Canvas::legend(const std::vector<LegendEntry>& entries) {
  const auto n = static_cast<PLINT>(entries.size());
  if (n == 0) return;
  // pllegend reads arrays with one element per entry, so all have n elements. Text colour 1 is
  // Ink::frame, and the width of 1.5 is that of stationLine. No entry asks for a symbol or a
  // colour box: the symbol arrays are only filler and the box arrays are null.
  std::vector<PLINT> options, textColours(entries.size(), 1), lineColours, lineStyles(entries.size(), 1),
      none(entries.size(), 0);
  std::vector<PLFLT> lineWidths(entries.size(), 1.5), zeros(entries.size(), 0.0);
  std::vector<std::string> texts;
  std::vector<const char*> textPointers, symbols(entries.size(), "");
  for (const LegendEntry& entry : entries) {
    options.push_back(entry.line ? PL_LEGEND_LINE : PL_LEGEND_NONE);
    lineColours.push_back(static_cast<int>(entry.ink));
    texts.push_back(escaped(entry.text));
  }
  // Pointers are taken only when texts is complete: a push_back that reallocates would move the
  // strings and leave earlier pointers dangling.
  for (const std::string& text : texts) textPointers.push_back(text.c_str());
  PLFLT width = 0.0, height = 0.0;
  pl_.pllegend(&width, &height, PL_LEGEND_BACKGROUND, PL_POSITION_OUTSIDE | PL_POSITION_RIGHT, 0.02, 0.0, 0.04,
               static_cast<int>(Ink::background), static_cast<int>(Ink::frame), 1, 0, 0, n, options.data(), 0.6, 0.7,
               2.0, 0.0, textColours.data(), textPointers.data(), nullptr, nullptr, nullptr, nullptr,
               lineColours.data(), lineStyles.data(), lineWidths.data(), none.data(), zeros.data(), none.data(),
               symbols.data());
}

}  // namespace ondrava::plots
