#pragma once

// Vertical profiles given level by level.
// x: coordinates of the levels, dbar or m
// y: values at the levels, in any unit
// count: number of levels, the length of x and y
namespace ondrava::seawater {

// The slope (y[i+1] - y[i])/(x[i+1] - x[i]) on each of the count - 1
// intervals between levels. Writes nothing for fewer than two levels; two
// levels at the same x give an infinite or NaN slope.
// slopes: out, count - 1 slopes, unit of y per unit of x
void profileDerivative(const float x[], const float y[], int count, float slopes[]);

// Spreads count - 1 interval values back onto count levels: each inner level
// takes the mean of the intervals above and below it, the first level the
// first interval, and the last level the value of the one above it (so with
// two levels both take the single interval value). Writes nothing for fewer
// than two levels.
// intervals: count - 1 values on the intervals, in any unit
// levels: out, count values at the levels, in the unit of the intervals
void levelsFromMidpoints(const float intervals[], int count, float levels[]);

}  // namespace ondrava::seawater
