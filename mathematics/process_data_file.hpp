#pragma once

#include "ui/drawing.hpp"
#include "ui/screen.hpp"

namespace ondrava::mathematics {

// The tools of the Mathematics menu.
enum class DataTool {
  harmonicAnalysis,  // tidal constituents of a time series
  linearRegression,
  statistics,
};

// One run of a tool: asks for an existing file, reads it whole and shows
// its results in the results window; returns when done or on Esc. The
// item's text names the results in the journal.
void processDataFile(ui::Screen& screen, DataTool tool, const ui::MenuItem& itemText);

}  // namespace ondrava::mathematics
