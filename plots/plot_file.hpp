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
  std::string problem;  // why the library or its driver could not be loaded
};

// A plot file ("-": standard output) written by way of a temporary file
// beside it, renamed when the library has written it whole, so that no
// half-written plot is ever left under its name. The temporary is made
// at once, so that a folder that cannot take the plot is known before
// the input is read; leaving the scope without a write removes it.
class PlotFile {
 public:
  explicit PlotFile(std::string path);
  PlotFile(const PlotFile&) = delete;
  PlotFile& operator=(const PlotFile&) = delete;
  ~PlotFile();

  // cannotCreate when the temporary could not be made, else written.
  const PlotWrite& opened() const { return opened_; }

  // Draws the page and puts the file in place. Width and height in
  // pixels for PNG, points otherwise.
  PlotWrite write(PlotFormat format, int width, int height, const std::function<void(Canvas&)>& draw);

 private:
  std::string path_;
  std::string temporary_;
  PlotWrite opened_;
};

}  // namespace ondrava::plots
