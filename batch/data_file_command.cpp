/*
 * Reads a file of numbers and prints its statistics or its regression. The input is opened and
 * compared with standard output before anything is read, and the results are printed only once the
 * whole file has been read, so a refused file leaves no partial report.
 */
#include "batch/data_file_command.hpp"

#include <cerrno>
#include <fstream>
#include <iostream>
#include <vector>

#include "batch/command_input.hpp"
#include "batch/exit_status.hpp"
#include "mathematics/regression.hpp"
#include "mathematics/report_lines.hpp"
#include "mathematics/statistics.hpp"
#include "text/cp866.hpp"

namespace ondrava::batch {

int runDataFileCommand(const DataFileCommand& command, std::ostream& out, std::ostream& messages) {
  using mathematics::Record;
  const BatchMessages say(command.language);
  std::ifstream file;
  std::istream* const input = openCommandInput(command.input, file, say, messages);
  if (input == nullptr) return kReadFailure;
  // The lines go to standard output.
  if (destroysInput("-", command.input)) {
    messages << say.outputIsInput("-", command.input) << '\n';
    return kUsageError;
  }
  mathematics::DataColumns columns;
  // On an unreadable value the columns keep the records read so far, and their count goes into the
  // message.
  switch (mathematics::readDataFile(*input, command.record, columns)) {
    case mathematics::ReadStatus::complete:
      break;
    case mathematics::ReadStatus::unreadable:
      messages << say.dataUnreadable(command.input, columns.count()) << '\n';
      return kReadFailure;
    case mathematics::ReadStatus::tooManyValues:
      messages << say.tooManyValues(command.input, mathematics::kMostValues, command.record == Record::pair) << '\n';
      return kReadFailure;
  }
  if (columns.count() == 0) {
    messages << say.noValues(command.input, command.record == Record::pair) << '\n';
    return kReadFailure;
  }
  // The count line comes first for both kinds of record; single values fill only x, pairs x and y.
  std::vector<std::string> lines = {mathematics::countLine(columns.count())};
  const std::vector<std::string> results =
      command.record == Record::singleValue
          ? mathematics::statisticsLines(mathematics::computeStatistics(columns.x))
          : mathematics::regressionLines(mathematics::computeRegression(columns.x, columns.y));
  lines.insert(lines.end(), results.begin(), results.end());
  for (const std::string& line : lines) out << text::screenToUtf8(line) << '\n';
  // Buffered output may fail only when it is flushed, so the stream is tested after this. Streams
  // keep no error number, hence the general EIO.
  out.flush();
  if (!out) {
    messages << say.writeFailure("-", EIO) << '\n';
    return kWriteFailure;
  }
  return kProcessed;
}

}  // namespace ondrava::batch
