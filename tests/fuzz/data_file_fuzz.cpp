// Data files of any bytes read as single values or as pairs, and their
// statistics or regression written as result lines: never a fault, never a
// value stored past the work arrays.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "mathematics/data_file.hpp"
#include "mathematics/report_lines.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ondrava::mathematics;
  if (size == 0) return 0;
  // The first byte chooses what one read takes.
  const Record record = data[0] % 2 == 0 ? Record::singleValue : Record::pair;
  std::istringstream input(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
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
