#include "stations/table_one.hpp"

#include <array>
#include <limits>

#include "seawater/equation_of_state.hpp"
#include "seawater/heat_capacity.hpp"
#include "seawater/lapse_rate.hpp"
#include "seawater/sound_speed.hpp"
#include "stations/grid_writer.hpp"
#include "stations/level_completion.hpp"
#include "text/compiled_line_format.hpp"
#include "text/format_list.hpp"

namespace ondrava::stations {
namespace {

constexpr auto kLevel = text::FormatList::parse("(2F7.1, 6F7.3, 8P, F7.2, 0P, F7.1, F7.1)");
constexpr std::size_t kLevelColumns = 11;
constexpr float kNotComputed = std::numeric_limits<float>::quiet_NaN();

seawater::LapseRate lapseRate(int formula) {
  switch (formula) {
    case 1:
      return seawater::adiabaticLapseRateBryden;
    case 2:
      return seawater::adiabaticLapseRateEos;
    default:
      return nullptr;
  }
}

float soundSpeed(int formula, float s, float t, float p) {
  switch (formula) {
    case 1:
      return seawater::soundSpeedChenMillero(s, t, p);
    case 2:
      return seawater::soundSpeedWilson(s, t, p);
    case 3:
      return seawater::soundSpeedEos(s, t, p);
    default:
      return kNotComputed;
  }
}

struct GridColumn {
  int column;
  GridStep step;
  float operand;
  std::string_view format;
};

// Grid files 1-7, in order.
constexpr std::array<GridColumn, 7> kGrids = {{
    {5, GridStep::multiply, 1.0f, "(f5.2)"},
    {6, GridStep::multiply, 1.0f, "(f5.2)"},
    {7, GridStep::multiply, 1.0f, "(f5.2)"},
    {8, GridStep::multiply, 1.0f, "(f5.2)"},
    {9, GridStep::multiply, 100000000.0f, "(f5.1)"},
    {10, GridStep::add, -1000.0f, "(f5.1)"},
    {11, GridStep::multiply, 1.0f, "(f5.0)"},
}};

}  // namespace

void computeTableOneLevel(const ProcessingOptions& options, StationTable& table, int level) {
  const float p = table.at(1, level), t = table.at(3, level), s = table.at(4, level);
  const seawater::LapseRate lapse = lapseRate(options.lapseRateFormula);
  const float theta = lapse ? seawater::potentialTemperature(s, t, p, 0.0f, lapse) : kNotComputed;
  table.at(5, level) = theta;
  float surfaceDensity = 0, surfaceSigma = 0, sigma = 0;
  seawater::density(s, theta, 0.0f, surfaceDensity, surfaceSigma, sigma);
  table.at(6, level) = sigma;
  seawater::density(s, t, p, surfaceDensity, surfaceSigma, sigma);
  table.at(7, level) = sigma;
  float surfaceVolume = 0, surfaceConventional = 0, surfaceAnomaly = 0, conventional = 0, anomaly = 0;
  seawater::specificVolume(s, t, p, surfaceVolume, surfaceConventional, surfaceAnomaly, conventional, anomaly);
  table.at(8, level) = conventional;
  table.at(9, level) = anomaly;
  table.at(10, level) = soundSpeed(options.soundSpeedFormula, s, t, p);
  table.at(11, level) = seawater::heatCapacity(s, t, p);
}

ProcessResult TableOneProcessor::process(const StationSession& session, StationTable& table) {
  const StationHeader& header = session.header;
  const bool grids = options_.layout == StationLayout::pairedGrids;
  for (int k = 1; k <= header.levelCount; ++k) {
    if (grids) {
      bool unreadable = false;
      if (!gridLevelValues(session.lines, table, k, unreadable)) {
        if (unreadable) return ProcessResult::unreadableField;
        continue;
      }
    }
    completePressureAndDepth(table, k, header.latitude, options_.depthOrPressure);
    computeTableOneLevel(options_, table, k);
  }
  if (grids) {
    for (std::size_t i = 0; i < kGrids.size(); ++i) {
      const GridColumn& grid = kGrids[i];
      if (!writeStandardLevelGrid(*grids_, inputName_, session.lines, table, header.levelCount, grid.column, grid.step,
                                  grid.operand, grid.format, static_cast<int>(i) + 1)) {
        return ProcessResult::writeFailed;
      }
    }
    return ProcessResult::done;
  }
  static const text::CompiledLineFormat levelLine(kLevel);
  static constexpr std::array<int, kLevelColumns> kColumns = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  if (!writeTable(header, levelLine, table, header.levelCount, kColumns)) return ProcessResult::writeFailed;
  return ProcessResult::done;
}

}  // namespace ondrava::stations
