#pragma once

#include <string>
#include <string_view>

#include "stations/station.hpp"
#include "stations/station_processor.hpp"

namespace ondrava::stations {

// How a grid value is made from its table value.
enum class GridStep { multiply = 1, add = 2 };

// The name of grid file 1..99 for an input name (code page 866): "p0", two
// digits, the character after the first lowercase "r" of the file's name
// without its folders (or its first character when it has none) and "r";
// "p001sr" for file 1 of "s.txt".
std::string gridFileName(std::string_view inputName, int fileNumber);

// Appends one 80-character grid line for the current paired-grid station:
// columns 1-19 of the first line, and for each of the station's levels
// whose fields are non-blank in both lines the column value, times or plus
// the operand, in that field in the format ("(f5.2)", "(i5)"). False when
// the line could not be appended.
bool writeStandardLevelGrid(GridFiles& files, std::string_view inputName, const StationLines& lines,
                            const StationTable& table, int levelCount, Column column, GridStep step, float operand,
                            std::string_view format, int fileNumber);

// Appends one 80-character line of a single value for the current
// paired-grid station to grid file 1..99: columns 1-19 of the first line,
// the value in columns 20-24 in the format, the rest blank. False when the
// line could not be appended.
bool writeStationGridValue(GridFiles& files, std::string_view inputName, const StationLines& lines, int fileNumber,
                           std::string_view format, float value);

}  // namespace ondrava::stations
