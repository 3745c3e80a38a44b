#pragma once

#include "ui/screen.hpp"

namespace ondrava::mathematics {

// The tools of the Mathematics menu.
enum class DataTool {
  harmonicAnalysis,  // the file dialogue only
  linearRegression,
  statistics,
};

// One run of a tool: asks for an existing file, reads it whole and shows
// its results in the results window; returns when done or on Esc.
void processDataFile(ui::Screen& screen, DataTool tool);

}  // namespace ondrava::mathematics
