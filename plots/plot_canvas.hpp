#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plots/axis_steps.hpp"

namespace ondrava::plots {

struct PlplotLibrary;

enum class PlotFormat { png, svg, pdf };

// The colours of a plot, by their place in PLplot's first colour map.
enum class Ink : int { background = 0, frame = 1, isopycnal = 2, freezing = 3, firstStation = 4 };
inline constexpr int kStationColours = 12;
// The colour of the station drawn i-th (0-based), and as "#RRGGBB".
Ink stationInk(int i);
std::string stationColour(int i);

// One entry of a legend: a line of a colour and its text.
struct LegendEntry {
  Ink ink = Ink::frame;
  std::string text;
  bool line = true;  // false for a text alone
};

// A page of PLplot output, open from the constructor to finish(): one plot
// file at a time, PLplot keeping its state in the library.
class Canvas {
 public:
  // Width and height in pixels for PNG, points otherwise.
  Canvas(const PlplotLibrary& pl, PlotFormat format, const std::string& path, int width, int height);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  // Ends the page and closes its file.
  void finish();

  // A plot area in the page's fractions, and the values its edges stand for.
  void area(double left, double right, double bottom, double top, Range x, Range y);
  // The frame of the area with ticks every step; numbers along the bottom
  // or the top (xAtTop) and at the left where wanted.
  void frame(Step x, Step y, bool xAtTop, bool xNumbers, bool yNumbers);
  // A text beside the area's edge ("b", "t", "l", "r"), `lines` of text
  // away, at `along` (0..1) of the edge.
  void edgeText(const char* side, double lines, double along, std::string_view text, double justify = 0.5);
  // A text at a point of the area, along the direction (dx, dy).
  void text(double x, double y, double dx, double dy, double justify, std::string_view text, Ink ink);
  // A polyline broken where either coordinate is not finite; a point
  // alone between breaks is a dot.
  void line(std::span<const float> x, std::span<const float> y, Ink ink, double width = 1.0);
  void stationLine(std::span<const float> x, std::span<const float> y, int station) {
    line(x, y, stationInk(station), 1.5);
  }
  // The legend beside the right edge of the area.
  void legend(const std::vector<LegendEntry>& entries);
  // The text's size as a multiple of the default.
  void textSize(double scale);

 private:
  void colour(int index);

  const PlplotLibrary& pl_;
  bool open_ = true;
  std::vector<double> x_, y_;
  Step labelSteps_[2];
};

// Why PLplot cannot draw this format: its driver is not installed (PLplot
// would end the process, or ask on the terminal for another); empty when
// it can.
std::string missingDriver(PlotFormat format);

// PLplot takes "#" as its escape: a text's own is doubled.
std::string escaped(std::string_view text);

}  // namespace ondrava::plots
