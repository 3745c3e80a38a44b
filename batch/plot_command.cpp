/*
 * Draws the stations of an input as a T–S diagram or as profiles into a plot file. Opening the
 * input and the output comes first, then a station run fills a vector through a collector, and the
 * drawing uses that vector alone. The messages of the run pass through a filter, so that stations
 * outside the selection are not reported.
 */
#include "batch/plot_command.hpp"

#include <filesystem>

#include "batch/exit_status.hpp"
#include "batch/station_steps.hpp"
#include "formats/station_run_setup.hpp"
#include "plots/plot_file.hpp"

namespace ondrava::batch {
namespace {

// The messages of the stations a plot selects.
class SelectedProgress final : public stations::RunProgress {
 public:
  // Keeps references only: both the progress and the selection must outlive this object.
  SelectedProgress(stations::RunProgress& progress, const plots::StationSelection& selection)
      : progress_(progress), selection_(selection) {}
  // Passed on for every station, selected or not, unlike the three reports below.
  void stationRead(const stations::StationHeader& header) override { progress_.stationRead(header); }
  void stationProcessed(const stations::StationHeader& header) override {
    if (plots::selected(selection_, header.number)) progress_.stationProcessed(header);
  }
  void stationNotProcessable(const stations::StationHeader& header) override {
    if (plots::selected(selection_, header.number)) progress_.stationNotProcessable(header);
  }
  void stationPassedOver(const stations::StationHeader& header, stations::Lacking lacking) override {
    if (plots::selected(selection_, header.number)) progress_.stationPassedOver(header, lacking);
  }

 private:
  stations::RunProgress& progress_;
  const plots::StationSelection& selection_;
};

// A title given on the command line wins. Otherwise the folders are dropped from the input's name:
// data/a.txt gives "Profiles: a.txt", and standard input gives the kind alone.
std::string titleOf(const PlotCommand& command) {
  if (!command.title.empty()) return command.title;
  const std::string kind = command.kind == PlotKind::ts ? "T–S diagram" : "Profiles";
  const std::string& input = command.stations.input;
  return input == "-" ? kind : kind + ": " + std::filesystem::path(input).filename().string();
}

}  // namespace

int readPlotStations(const PlotCommand& command, OpenedStations& opened, std::ostream& messages,
                     std::vector<plots::PlotStation>& stations) {
  const StationCommand& input = command.stations;
  const BatchMessages say(input.language);
  formats::StationRunSetup setup;
  setup.options.lapseRateFormula = input.lapseRateFormula;
  setup.options.soundSpeedFormula = input.soundSpeedFormula;
  setup.maxLevels = input.maxLevels;
  // The collector gets the caller's vector and the input's notes, captured by reference; they have
  // to live until the run has ended.
  setup.processor = [&](const stations::ProcessingOptions& options) {
    return std::make_unique<plots::PlotCollector>(options, opened.input.notes, command.selection, stations);
  };
  std::unique_ptr<stations::StationTable> levels;
  stations::StationSession session;
  MessageProgress said(say, messages, input.quiet, nullptr);
  SelectedProgress progress(said, command.selection);
  const formats::StationRunOutcome run = formats::runStationInput(opened.input, setup, levels, session, progress);
  // The run's outcome is turned into messages and an exit status here; the stations themselves
  // went into the vector during the run.
  return runEndStatus(input, say, messages, run.result, session, run.tableLevels, input.output, 0);
}

int runPlotCommand(const PlotCommand& command, std::ostream& messages) {
  const BatchMessages say(command.stations.language);
  const std::string& output = command.stations.output;
  OpenedStations opened;
  if (const std::optional<int> failed = openStations(command.stations, say, messages, opened)) return *failed;
  // Made before the stations are read, so that an output that cannot be created is reported
  // without waiting for a long input.
  plots::PlotFile file(output);
  if (file.opened().end == plots::PlotWrite::End::cannotCreate) {
    messages << say.cannotCreate(output, file.opened().error) << '\n';
    return kWriteFailure;
  }
  std::vector<plots::PlotStation> stations;
  if (const int status = readPlotStations(command, opened, messages, stations); status != kProcessed) return status;
  plots::PlotPage page;
  page.scale = opened.input.notes.scale;
  // Tested before drawing: a run can succeed and still leave no station to plot, because of the
  // selection or for want of levels.
  if (stations.empty()) {
    messages << say.nothingToPlot(command.stations.input, !command.selection.empty()) << '\n';
    return kReadFailure;
  }
  page.title = titleOf(command);
  // A name whose format is not recognised gets SVG.
  const plots::PlotFormat format = plots::plotFormatOf(output).value_or(plots::PlotFormat::svg);
  // Without a given size a T–S diagram is 800 by 600 and profiles are 1000 by 700.
  const auto [width, height] =
      command.size.value_or(command.kind == PlotKind::ts ? std::pair{800, 600} : std::pair{1000, 700});
  // The drawing is handed over as a function, so the file supplies the canvas of the chosen format
  // and this code is the same for all formats.
  const plots::PlotWrite written = file.write(format, width, height, [&](plots::Canvas& canvas) {
    if (command.kind == PlotKind::ts) {
      plots::drawTsDiagram(canvas, stations, page);
    } else {
      plots::drawProfiles(canvas, stations, command.quantities, page);
    }
  });
  switch (written.end) {
    case plots::PlotWrite::End::written:
      return kProcessed;
    case plots::PlotWrite::End::noLibrary:
      messages << say.failure(written.problem) << '\n';
      return kWriteFailure;
    case plots::PlotWrite::End::cannotCreate:
      messages << say.cannotCreate(output, written.error) << '\n';
      return kWriteFailure;
    case plots::PlotWrite::End::writeFailed:
      break;
  }
  // Only a failed write leaves the switch by break and arrives here; the other ends have returned.
  messages << say.writeFailure(output, written.error) << '\n';
  return kWriteFailure;
}

}  // namespace ondrava::batch
