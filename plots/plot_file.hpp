#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "plots/plot_canvas.hpp"

namespace ondrava::plots {

// The format a plot file's name asks for: .png, .svg or .pdf, in any case;
// "-" (standard output) is SVG. Nothing for any other name.
std::optional<PlotFormat> plotFormatOf(std::string_view path);

struct PlotWrite {
  enum class End { written, noLibrary, cannotCreate, writeFailed };
  End end = End::written;
  int error = 0;        // errno of a file that could not be created or written
  std::string problem;  // why the library could not be loaded
};

// Draws a page into the file ("-": standard output) by way of a temporary
// file beside it, renamed when the library has written it whole, so that
// no half-written plot is ever left under its name. Width and height in
// pixels for PNG, points otherwise.
PlotWrite writePlotFile(const std::string& path, PlotFormat format, int width, int height,
                        const std::function<void(Canvas&)>& draw);

}  // namespace ondrava::plots
