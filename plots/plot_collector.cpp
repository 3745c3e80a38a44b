#include "plots/plot_collector.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "stations/table_one.hpp"
#include "stations/table_two.hpp"

namespace ondrava::plots {
namespace {

using stations::Column;
using stations::LevelColumn;
using stations::TableColumn;

// Canvas::line breaks a curve at a value that is not finite, so a gap is never drawn as a number.
constexpr float kGap = std::numeric_limits<float>::quiet_NaN();
// This order is also the layout of asRead_, one block of levelCount values per column: with 40
// levels, temperature, at index 2, fills places 80 to 119.
constexpr std::array<LevelColumn, 5> kLevelColumns = {LevelColumn::pressure, LevelColumn::depth,
                                                      LevelColumn::temperature, LevelColumn::salinity,
                                                      LevelColumn::temperatureAsRead};

// The level lines of a table kept as values, as a written table gives them.
class KeptLines final : public stations::TableLines {
 public:
  KeptLines(std::span<const TableColumn> columns, const stations::TableNotes& notes)
      : columns_(columns), notes_(notes) {}

  bool station(const stations::StationHeader&, std::span<const double>) override { return true; }
  // The row is copied at once because buffer_ is passed again for the next level. Station headers,
  // texts and sources are accepted but not kept.
  bool level(std::span<const double> values) override {
    const std::span<const double> written = stations::onInputScale(values, columns_, notes_, buffer_);
    rows_.emplace_back(written.begin(), written.end());
    return true;
  }
  bool text(std::string_view) override { return true; }
  bool source(std::string_view, const stations::ProfileIdentity&) override { return true; }

  std::size_t levels() const { return rows_.size(); }

  // A column's values, a gap where the table marks it not computed.
  std::vector<float> column(Column wanted, std::size_t levels) const {
    // Starts as gaps throughout, so levels without a row stay NaN: 3 rows for 5 levels leave the
    // last two empty, and a table without rows gives a column of gaps. The wanted column must be
    // among those the object was built with, since its place is used directly.
    std::vector<float> values(levels, kGap);
    const auto place = std::find_if(columns_.begin(), columns_.end(),
                                    [&](const TableColumn& c) { return c.column.index() == wanted.index(); });
    const auto index = static_cast<std::size_t>(place - columns_.begin());
    for (std::size_t k = 0; k < std::min(levels, rows_.size()); ++k) {
      const float value = static_cast<float>(rows_[k][index]);
      if (value != place->notComputed && std::isfinite(value)) values[k] = value;
    }
    return values;
  }

 private:
  std::span<const TableColumn> columns_;
  stations::TableNotes notes_;
  std::vector<std::vector<double>> rows_;
  std::vector<double> buffer_;
};

}  // namespace

bool selected(const StationSelection& selection, int number) {
  return selection.empty() || std::any_of(selection.begin(), selection.end(), [&](const auto& range) {
           return number >= range.first && number <= range.second;
         });
}

// kept is held by reference and has to outlive the collector.
PlotCollector::PlotCollector(const stations::ProcessingOptions& options, const stations::TableNotes& notes,
                             StationSelection selection, std::vector<PlotStation>& kept)
    : options_(options), notes_(notes), selection_(std::move(selection)), kept_(kept) {}

stations::Processed PlotCollector::process(const stations::StationSession& session, stations::StationTable& table) {
  using stations::ProcessResult;
  const int levelCount = session.header.levelCount;
  // A station outside the selection reports done, not a failure, and nothing is computed or kept
  // for it.
  if (!selected(selection_, session.header.number)) return {ProcessResult::done, 0, false};
  // Table I completes pressure and depth in place; table II starts again
  // from the levels as read.
  asRead_.clear();
  for (const LevelColumn column : kLevelColumns) {
    const std::span<const float> values = table.column(column, levelCount);
    asRead_.insert(asRead_.end(), values.begin(), values.end());
  }
  KeptLines one(stations::kTableOneShape.columns, notes_);
  const stations::Processed first = stations::processStationTableI(options_, session, table, {&one, nullptr, {}});
  if (first != ProcessResult::done || one.levels() == 0) return first;
  for (std::size_t i = 0; i < kLevelColumns.size(); ++i) {
    // Block i of asRead_ belongs to kLevelColumns[i], the order in which the blocks were saved.
    const auto from = asRead_.begin() + static_cast<std::ptrdiff_t>(i) * levelCount;
    std::copy(from, from + levelCount, table.column(kLevelColumns[i], levelCount).begin());
  }
  KeptLines two(stations::kTableTwoShape.columns, notes_);
  // A profile that does not go down has no table II: its frequencies are gaps.
  stations::processStationTableII(options_, session, table, {&two, nullptr, {}});

  const std::size_t levels = one.levels();
  PlotStation station;
  station.header = session.header;
  station.identity = session.identity;
  station.pressure = one.column(LevelColumn::pressure, levels);
  station.temperature = one.column(LevelColumn::temperatureAsRead, levels);
  station.potentialTemperature = one.column(stations::TableOneColumn::potentialTemperature, levels);
  station.salinity = one.column(LevelColumn::salinity, levels);
  station.sigmaTheta = one.column(stations::TableOneColumn::potentialDensityAnomaly, levels);
  station.frequency = two.column(stations::TableTwoColumn::bruntVaisalaFrequency, levels);
  kept_.push_back(std::move(station));
  // The result is that of table I; how table II ended shows only in the frequencies.
  return first;
}

}  // namespace ondrava::plots
