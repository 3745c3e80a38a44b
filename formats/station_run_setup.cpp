#include "formats/station_run_setup.hpp"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <utility>

#include "stations/parallel_run.hpp"
#include "stations/station_files.hpp"
#include "stations/station_processors.hpp"
#include "text/locale_encoding.hpp"
#include "text/same_file.hpp"

namespace ondrava::formats {
namespace {

// The levels a new table starts with, where the file does not say more:
// more than the paired grids' standard levels, which their reader fills at once.
constexpr int kFirstTableLevels = 500;
static_assert(kFirstTableLevels >= static_cast<int>(stations::kStandardLevels12.size()));

// A processor whose stations are ended at the output as each is done, so
// that a failure to hand one over is that station's.
class EndingStations final : public stations::StationProcessor {
 public:
  EndingStations(std::unique_ptr<stations::StationProcessor> processor, stations::LineOutput& output)
      : processor_(std::move(processor)), output_(output) {}
  stations::Processed process(const stations::StationSession& session, stations::StationTable& table) override {
    const stations::Processed processed = processor_->process(session, table);
    if (processed == stations::ProcessResult::done && !output_.stationEnded()) {
      return stations::ProcessResult::writeFailed;
    }
    return processed;
  }

 private:
  std::unique_ptr<stations::StationProcessor> processor_;
  stations::LineOutput& output_;
};

}  // namespace

InputFormat formatToRead(stations::StationLayout layout, std::optional<InputFormat> chosen, std::string_view head,
                         const CastOptions& cast) {
  if (layout == stations::StationLayout::pairedGrids) return InputFormat::layout3;
  const std::optional<InputFormat> recognised = recogniseFormat(head);
  if (chosen == InputFormat::csv) {
    if (recognised == InputFormat::cnv || recognised == InputFormat::odv) return *recognised;
    // The options of casts chose CSV: the file may show another kind, or none.
    if (castOptionsGiven(cast)) {
      if (recognised) return *recognised;
      if (!columnsNamed(cast.columns)) return inputFormat(layout);
    }
  }
  return chosen.value_or(recognised.value_or(inputFormat(layout)));
}

bool givesItsOwnLevels(InputFormat format) { return !layoutOf(format).has_value(); }

std::optional<std::string> gridFileAmongInputs(stations::RunMode mode, std::string_view gridInputName,
                                               std::initializer_list<std::string> inputs) {
  for (const std::string& grid : stations::gridFileNames(mode, gridInputName)) {
    const std::string path = text::toLocaleEncoding(grid);
    for (const std::string& input : inputs) {
      if (text::isSameFile(path, input)) return grid;
    }
  }
  return std::nullopt;
}

StationRunOutcome runStationInput(StationInput& input, const StationRunSetup& setup,
                                  std::unique_ptr<stations::StationTable>& table, stations::StationSession& session,
                                  stations::RunProgress& progress) {
  StationRunOutcome outcome;
  outcome.tableLevels = setup.maxLevels.value_or(std::numeric_limits<int>::max());
  // An Argo file says how many levels a profile holds (often a thousand
  // or more): its table starts with them all.
  const int first = std::min(outcome.tableLevels, std::max(kFirstTableLevels, input.levelsPerStation));
  stations::ProcessingOptions options = setup.options;
  // Argo profiles and casts fill their tables as the free form does.
  options.layout = layoutOf(input.format).value_or(stations::StationLayout::freeForm);
  options.depthOrPressure = input.given;
  const bool parallel = setup.threads > 1 && setup.linesOver && setup.output != nullptr &&
                        options.layout != stations::StationLayout::pairedGrids && stations::computedApart(setup.mode);
  stations::GridFileAppender grids;
  try {
    if (parallel) {
      stations::ParallelRun run{
          setup.threads,
          first,
          outcome.tableLevels,
          setup.output,
          [&](stations::LineOutput& buffer) {
            stations::StationWork work;
            work.lines = setup.linesOver(buffer);
            work.processor = stations::makeStationProcessor(setup.mode, options, {work.lines.get(), nullptr, {}});
            return work;
          },
          input.readerOfText};
      if (input.splittable != nullptr) {
        stations::FreeFormSplitter splitter(*input.splittable);
        outcome.result = stations::runSplitStationsInParallel(splitter, run, session, progress);
      } else {
        outcome.result = stations::runStationsInParallel(*input.reader, run, session, progress);
      }
    } else {
      if (table) {
        table->allowLevels(outcome.tableLevels);
      } else {
        table = std::make_unique<stations::StationTable>(first, outcome.tableLevels);
      }
      std::unique_ptr<stations::StationProcessor> processor =
          setup.processor
              ? setup.processor(options)
              : stations::makeStationProcessor(setup.mode, options, {setup.lines, &grids, setup.gridInputName});
      if (setup.output != nullptr) processor = std::make_unique<EndingStations>(std::move(processor), *setup.output);
      outcome.result = stations::runStations(*input.reader, *processor, session, *table, progress);
    }
  } catch (const std::bad_alloc&) {
    // A table the memory cannot hold, at the start or while it grew.
    outcome.result = {};
    outcome.result.end = stations::RunEnd::outOfMemory;
  }
  return outcome;
}

}  // namespace ondrava::formats
