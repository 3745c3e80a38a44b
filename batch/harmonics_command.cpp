/*
 * Runs a harmonic analysis of a time series and prints it as a table or as CSV, with an optional
 * file of residuals. Both outputs are compared with the input before it is read, and the residuals
 * are written last, from the same series and analysis as the table. Each failure writes one
 * message and returns its exit status at once.
 */
#include "batch/harmonics_command.hpp"

#include <cerrno>
#include <fstream>
#include <optional>

#include "batch/command_input.hpp"
#include "batch/exit_status.hpp"
#include "batch/removal_on_signals.hpp"
#include "batch/table_output.hpp"
#include "mathematics/data_file.hpp"
#include "mathematics/harmonic_analysis.hpp"
#include "mathematics/harmonic_lines.hpp"
#include "mathematics/report_lines.hpp"
#include "text/cp866.hpp"
#include "text/number_format.hpp"

namespace ondrava::batch {
namespace {

// t, value, fitted and residual of every value; false when a write failed.
bool writeResiduals(stations::LineOutput& file, const mathematics::TimeSeries& series,
                    const mathematics::HarmonicAnalysis& analysis) {
  bool written = file.writeLine("t_h,value,fitted,residual");
  std::string line;
  for (int i = 0; i < series.count(); ++i) {
    const double t = series.hours[i];
    const float value = series.values[i];
    const double fitted = mathematics::fittedValue(analysis, t);
    line.clear();
    text::appendShortest(line, t);
    // The residual is taken in double and only then narrowed to float, so that the shortest text
    // does not show digits beyond the precision of the values.
    for (const double field : {double(value), fitted, value - fitted}) {
      line += ',';
      text::appendShortest(line, static_cast<float>(field));
    }
    // The line is written before the earlier result is looked at: a failure does not stop the
    // loop, but it stays recorded to the end.
    written = file.writeLine(line) && written;
  }
  return written;
}

}  // namespace

int runHarmonicsCommand(const HarmonicsCommand& command, std::ostream& out, std::ostream& messages) {
  const BatchMessages say(command.language);
  std::ifstream file;
  std::istream* const input = openCommandInput(command.input, file, say, messages);
  if (input == nullptr) return kReadFailure;
  // The table goes to standard output, the residuals to their file.
  for (const std::string& output : {std::string("-"), command.residuals}) {
    // An empty name means that no residuals were asked for, so there is nothing to compare.
    if (!output.empty() && destroysInput(output, command.input)) {
      messages << say.outputIsInput(output, command.input) << '\n';
      return kUsageError;
    }
  }
  mathematics::TimeSeries series;
  switch (mathematics::readTimeSeries(*input, std::nullopt, series)) {
    case mathematics::ReadStatus::complete:
      break;
    case mathematics::ReadStatus::unreadable:
    case mathematics::ReadStatus::tooManyValues:  // there is no limit here
      messages << say.dataUnreadable(command.input, series.count()) << '\n';
      return kReadFailure;
  }
  if (series.count() == 0) {
    messages << say.noValues(command.input, false) << '\n';
    return kReadFailure;
  }
  const mathematics::HarmonicAnalysis analysis = mathematics::analyseHarmonics(series, command.constituents);
  // A record that cannot be analysed counts as a read failure, and nothing has been printed by
  // then.
  if (analysis.problem != mathematics::HarmonicProblem::none) {
    messages << say.harmonicProblem(command.input, analysis) << '\n';
    return kReadFailure;
  }
  if (command.csv) {
    for (const std::string& line : mathematics::harmonicCsvLines(analysis)) out << line << '\n';
  } else {
    out << text::screenToUtf8(mathematics::countLine(series.count())) << '\n';
    for (const std::string& line : mathematics::harmonicTableLines(analysis)) out << text::screenToUtf8(line) << '\n';
  }
  // The table must be out before the residuals are begun: if standard output fails, no residuals
  // file is made.
  out.flush();
  if (!out) {
    messages << say.writeFailure("-", EIO) << '\n';
    return kWriteFailure;
  }
  // Created only now, so that a record refused leaves a file of that name as it was.
  if (!command.residuals.empty()) {
    TableOutput residuals;
    if (const int error = residuals.open(command.residuals)) {
      messages << say.cannotCreate(command.residuals, error) << '\n';
      return kWriteFailure;
    }
    // Optional, because an output without a partial path needs no removal. Declared after
    // residuals, it is destroyed before it and stays in force through keep().
    std::optional<RemovalOnSignals> removal;
    if (!residuals.partialPath().empty()) removal.emplace(residuals.partialPath());
    // keep() runs only when every line was written; after a failed write it is skipped, and the
    // error is reported.
    if (!writeResiduals(residuals.file(), series, analysis) || !residuals.keep()) {
      messages << say.writeFailure(command.residuals, residuals.error()) << '\n';
      return kWriteFailure;
    }
  }
  return kProcessed;
}

}  // namespace ondrava::batch
