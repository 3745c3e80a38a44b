// Data files of any bytes read as single values, as pairs or as a time
// series, and their statistics, regression or harmonic analysis written as
// result lines: never a fault, never a value stored past the work arrays.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "mathematics/data_file.hpp"
#include "mathematics/harmonic_analysis.hpp"
#include "mathematics/harmonic_lines.hpp"
#include "mathematics/report_lines.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ondrava::mathematics;
  if (size == 0) return 0;
  std::istringstream input(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  // The first byte chooses the tool: 2 modulo 3 the harmonic analysis.
  if (data[0] % 3 == 2) {
    TimeSeries series;
    const ReadStatus status = readTimeSeries(input, kMostValues, series);
    if (series.count() > kMostValues || series.hours.size() != series.values.size()) std::abort();
    if (status != ReadStatus::complete) return 0;
    const HarmonicAnalysis analysis = analyseHarmonics(series, {});
    if (analysis.problem == HarmonicProblem::none) {
      harmonicScreenLines(analysis);
      harmonicCsvLines(analysis);
    } else {
      harmonicProblemLines(analysis);
    }
    return 0;
  }
  // Otherwise it chooses what one read takes.
  const Record record = data[0] % 2 == 0 ? Record::singleValue : Record::pair;
  DataColumns columns;
  const ReadStatus status = readDataFile(input, record, columns);
  const std::size_t ys = record == Record::pair ? columns.x.size() : 0;
  if (columns.count() > kMostValues || columns.y.size() != ys) std::abort();
  if (status != ReadStatus::complete) return 0;
  if (record == Record::singleValue) {
    statisticsLines(computeStatistics(columns.x));
  } else {
    regressionLines(computeRegression(columns.x, columns.y));
  }
  return 0;
}
