#include "app/command_line.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "formats/station_input.hpp"
#include "text/number_parse.hpp"

namespace ondrava::app {
namespace {

using stations::DepthOrPressure;
using stations::RunMode;
using stations::StationLayout;

// The largest table a command may ask for: 15 columns of a million levels.
constexpr int kMostLevels = 1'000'000;

struct Choice {
  std::string_view name;
  int value;
};

constexpr std::array<Choice, 3> kModes = {{{"I", 2}, {"II", 3}, {"convection", 4}}};
constexpr std::array<Choice, 2> kLapseRates = {{{"bryden", 1}, {"eos", 2}}};
constexpr std::array<Choice, 3> kSoundSpeeds = {{{"chen-millero", 1}, {"wilson", 2}, {"eos", 3}}};
constexpr std::array<Choice, 6> kFormats = {{{"layout1", 1},
                                             {"layout2", 2},
                                             {"layout3", 3},
                                             {"layout4", 4},
                                             {"csv", static_cast<int>(formats::InputFormat::csv)},
                                             {"argo", static_cast<int>(formats::InputFormat::argo)}}};

template <std::size_t n>
std::optional<int> choose(const std::array<Choice, n>& choices, std::string_view name) {
  for (const Choice& choice : choices) {
    if (choice.name == name) return choice.value;
  }
  return std::nullopt;
}

std::optional<int> wholeNumber(std::string_view text, int low, int high) {
  const std::optional<double> value = text::parseNumber(text);
  if (!value || *value != std::trunc(*value) || *value < low || *value > high) return std::nullopt;
  return static_cast<int>(*value);
}

// Walks the arguments of a command, splitting "--name=value".
class Arguments {
 public:
  explicit Arguments(std::span<const std::string_view> arguments) : arguments_(arguments) {}

  bool done() const { return next_ >= arguments_.size() && !pendingValue_; }
  std::string_view take() { return arguments_[next_++]; }

  // The value of an option: after "=", or the next argument.
  std::optional<std::string_view> value() {
    if (pendingValue_) {
      const std::string_view value = *pendingValue_;
      pendingValue_.reset();
      return value;
    }
    if (next_ >= arguments_.size()) return std::nullopt;
    return take();
  }

  // Splits "--name=value" into the name, keeping the value for value().
  std::string_view option(std::string_view argument) {
    const std::size_t equals = argument.find('=');
    if (!argument.starts_with("--") || equals == std::string_view::npos) return argument;
    pendingValue_ = argument.substr(equals + 1);
    return argument.substr(0, equals);
  }

  // A value given with "=" to an option that takes none.
  bool unusedValue() {
    const bool unused = pendingValue_.has_value();
    pendingValue_.reset();
    return unused;
  }

 private:
  std::span<const std::string_view> arguments_;
  std::size_t next_ = 0;
  std::optional<std::string_view> pendingValue_;
};

UsageError error(std::string message) { return {std::move(message)}; }

// p=NAME,z=NAME,t=NAME,s=NAME into the columns; false for anything else.
bool castColumns(std::string_view list, stations::CastColumns& columns) {
  while (!list.empty()) {
    const std::size_t comma = std::min(list.find(','), list.size());
    const std::string_view item = list.substr(0, comma);
    list.remove_prefix(std::min(comma + 1, list.size()));
    if (item.size() < 3 || item[1] != '=') return false;
    const std::string name(item.substr(2));
    switch (item[0]) {
      case 'p':
        columns.pressure = name;
        break;
      case 'z':
        columns.depth = name;
        break;
      case 't':
        columns.temperature = name;
        break;
      case 's':
        columns.salinity = name;
        break;
      default:
        return false;
    }
  }
  return true;
}

std::optional<double> degrees(std::string_view text, double largest) {
  const std::optional<double> value = text::parseNumber(text);
  if (!value || std::fabs(*value) > largest) return std::nullopt;
  return value;
}

Command parseStations(Arguments& arguments, const ui::Settings& defaults) {
  batch::StationCommand command;
  command.layout = static_cast<StationLayout>(defaults.stationFormat);
  command.lapseRateFormula = defaults.lapseRateFormula;
  command.soundSpeedFormula = defaults.soundSpeedFormula;
  command.maxLevels = defaults.maxLevels;
  std::optional<RunMode> mode;
  std::optional<std::string> input, output;
  std::optional<DepthOrPressure> given;
  bool layoutChosen = false;
  bool optionsEnded = false;
  while (!arguments.done()) {
    const std::string_view argument = arguments.take();
    if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
      if (!mode) {
        const auto value = choose(kModes, argument);
        if (!value) return error("unknown mode '" + std::string(argument) + "' (I, II or convection)");
        mode = static_cast<RunMode>(*value);
      } else if (!input) {
        input = std::string(argument);
      } else {
        return error("more than one input file ('" + std::string(argument) + "')");
      }
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    const std::string_view name = arguments.option(argument);
    const auto needValue = [&]() -> std::optional<std::string_view> { return arguments.value(); };
    if (name == "--depths" || name == "--pressures") {
      if (arguments.unusedValue()) return error(std::string(name) + " takes no value");
      const DepthOrPressure choice = name == "--depths" ? DepthOrPressure::depth : DepthOrPressure::pressure;
      if (given && *given != choice) return error("--depths and --pressures exclude each other");
      given = choice;
    } else if (name == "--csv" || name == "--quiet" || name == "-q") {
      if (arguments.unusedValue()) return error(std::string(name) + " takes no value");
      (name == "--csv" ? command.csv : command.quiet) = true;
    } else if (name == "-o" || name == "--output") {
      const auto value = needValue();
      if (!value) return error(std::string(name) + " needs a file name");
      output = std::string(*value);
    } else if (name == "--file2") {
      const auto value = needValue();
      if (!value || value->empty()) return error("--file2 needs a file name");
      command.secondFile = std::string(*value);
    } else if (name == "--layout") {
      const auto value = needValue();
      const auto layout = value ? wholeNumber(*value, 1, 4) : std::nullopt;
      if (!layout) return error("--layout takes 1, 2, 3 or 4");
      if (command.format && *command.format != static_cast<formats::InputFormat>(*layout)) {
        return error("--layout and --format say different things");
      }
      command.layout = static_cast<StationLayout>(*layout);
      command.format = static_cast<formats::InputFormat>(*layout);
      layoutChosen = true;
    } else if (name == "--format") {
      const auto value = needValue();
      const auto format = value ? choose(kFormats, *value) : std::nullopt;
      if (!format) return error("--format takes argo, csv, layout1, layout2, layout3 or layout4");
      if (command.format && *command.format != static_cast<formats::InputFormat>(*format)) {
        return error("--layout and --format say different things");
      }
      command.format = static_cast<formats::InputFormat>(*format);
      if (*format <= 4) {
        command.layout = static_cast<StationLayout>(*format);
        layoutChosen = true;
      }
    } else if (name == "--its90" || name == "--ipts68" || name == "--raw") {
      if (arguments.unusedValue()) return error(std::string(name) + " takes no value");
      if (name == "--raw") {
        command.raw = true;
        continue;
      }
      const auto scale = name == "--its90" ? stations::TemperatureScale::its90 : stations::TemperatureScale::ipts68;
      if (command.scale && *command.scale != scale) return error("--its90 and --ipts68 exclude each other");
      command.scale = scale;
    } else if (name == "--columns") {
      const auto value = needValue();
      if (!value || !castColumns(*value, command.cast.columns)) {
        return error("--columns takes p=NAME,t=NAME,s=NAME (z=NAME for depths)");
      }
    } else if (name == "--lat" || name == "--lon") {
      const auto value = needValue();
      const bool latitude = name == "--lat";
      const auto position = value ? degrees(*value, latitude ? 90.0 : 360.0) : std::nullopt;
      if (!position) return error(std::string(name) + (latitude ? " takes -90 to 90" : " takes -360 to 360"));
      (latitude ? command.cast.latitude : command.cast.longitude) = *position;
    } else if (name == "--lapse-rate") {
      const auto value = needValue();
      const auto formula = value ? choose(kLapseRates, *value) : std::nullopt;
      if (!formula) return error("--lapse-rate takes bryden or eos");
      command.lapseRateFormula = *formula;
    } else if (name == "--sound-speed") {
      const auto value = needValue();
      const auto formula = value ? choose(kSoundSpeeds, *value) : std::nullopt;
      if (!formula) return error("--sound-speed takes chen-millero, wilson or eos");
      command.soundSpeedFormula = *formula;
    } else if (name == "--max-levels") {
      const auto value = needValue();
      const auto levels = value ? wholeNumber(*value, 1, kMostLevels) : std::nullopt;
      if (!levels) return error("--max-levels takes a whole number from 1 to " + std::to_string(kMostLevels));
      command.maxLevels = *levels;
    } else {
      return error("unknown option '" + std::string(argument) + "'");
    }
  }
  if (!mode) return error("stations needs a mode: I, II or convection");
  // Without a layout chosen, the file may turn out to be an Argo file or a cast.
  if (!given && layoutChosen) return error("say whether the file gives depths or pressures: --depths or --pressures");
  if (!input) return error("stations needs an input file ('-' for standard input)");
  const bool grids = command.layout == StationLayout::pairedGrids;
  if (grids && command.secondFile.empty()) return error("layout 3 needs its second file: --file2 FILE");
  if (!grids && !command.secondFile.empty()) return error("--file2 belongs to layout 3 only");
  if (grids && (output || command.csv)) {
    return error("layout 3 writes grid files in the current directory: no -o or --csv");
  }
  if (grids && *input == "-") return error("layout 3 reads its first file twice: give it by name");
  if (grids && command.scale == stations::TemperatureScale::its90) {
    return error("layout 3 grids are written as read: no --its90");
  }
  const bool cast = command.format == formats::InputFormat::csv || command.format == std::nullopt;
  const stations::CastColumns& columns = command.cast.columns;
  const bool castChoices = !columns.pressure.empty() || !columns.depth.empty() || !columns.temperature.empty() ||
                           !columns.salinity.empty() || command.cast.latitude || command.cast.longitude;
  if (castChoices && !cast) return error("--columns, --lat and --lon belong to CSV casts");
  if (castChoices && !command.format) command.format = formats::InputFormat::csv;
  command.mode = *mode;
  command.depthOrPressure = given;
  command.input = *input;
  if (output) command.output = *output;
  return command;
}

// statistics FILE, regression FILE.
Command parseDataFile(std::string_view tool, std::span<const std::string_view> arguments) {
  batch::DataFileCommand command;
  command.record = tool == "statistics" ? mathematics::Record::singleValue : mathematics::Record::pair;
  std::optional<std::string_view> input;
  bool optionsEnded = false;
  for (const std::string_view argument : arguments) {
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && argument.size() > 1 && argument.starts_with("-")) {
      return error("unknown option '" + std::string(argument) + "'");
    } else if (input) {
      return error("more than one input file ('" + std::string(argument) + "')");
    } else {
      input = argument;
    }
  }
  if (!input) return error(std::string(tool) + " needs a data file ('-' for standard input)");
  command.input = std::string(*input);
  return command;
}

}  // namespace

Command parseCommandLine(std::span<const std::string_view> arguments, const ui::Settings& defaults) {
  if (arguments.empty()) return InteractiveCommand{};
  const std::string_view first = arguments.front();
  const bool alone = arguments.size() == 1;
  if (first == "--help" || first == "-h") return alone ? Command(HelpCommand{}) : error("--help takes nothing more");
  if (first == "--version") return alone ? Command(VersionCommand{}) : error("--version takes nothing more");
  if (first == "--self-test") return alone ? Command(SelfTestCommand{}) : error("--self-test takes nothing more");
  if (first == "--journal" || first.starts_with("--journal=")) {
    const std::string_view file = first == "--journal" ? (alone ? "" : arguments[1]) : first.substr(10);
    if (file.empty()) return error("--journal needs a file name");
    if (arguments.size() > (first == "--journal" ? 2u : 1u)) return error("--journal takes only its file name");
    return InteractiveCommand{std::string(file)};
  }
  if (first == "stations") {
    Arguments rest(arguments.subspan(1));
    return parseStations(rest, defaults);
  }
  if (first == "statistics" || first == "regression") return parseDataFile(first, arguments.subspan(1));
  return error("unknown command or option '" + std::string(first) + "'");
}

std::string usageText(const ui::Settings& defaults) {
  std::string text = R"(Usage:
  ondrava                  the interactive program (80 x 25 terminal)
  ondrava --help           this text
  ondrava --version        the version
  ondrava --self-test      the library at the published check values: a table of
                           published against computed, status 0 when all pass
  ondrava --journal FILE   the interactive program, appending every result
                           it shows to FILE (UTF-8) with the item and the time
  ondrava stations MODE [--depths | --pressures] [OPTIONS] INPUT [-o OUTPUT]
                           process a file of hydrographic stations, an Argo
                           profile file or a CSV cast into a table
  ondrava statistics FILE  the statistics of a file of single values
  ondrava regression FILE  the linear regression of a file of pairs x y
                           (FILE - for standard input; the lines of the
                           Mathematics items on standard output)

MODE:
  I            table I: potential temperature, densities, specific volume,
               sound speed, heat capacity
  II           table II: stability, buoyancy frequency, dynamic depth
  convection   winter convection

Options of stations:
  --depths, --pressures    the file gives depths (m) or sea pressures (dbar);
                           needed for the layouts; Argo files give pressures,
                           a cast its columns (the choice when it has both)
  --format F               argo, csv, layout1 ... layout4; a netCDF file or a
                           CSV header row naming the columns is recognised
                           without it, other files are read in --layout
  --layout N               1 free form (default), 2 station blocks,
                           3 paired standard-level grids, 4 printed listing
  --raw                    Argo: the raw PRES, TEMP, PSAL even where the data
                           mode is A or D (adjusted values are used there)
  --columns p=NAME,t=NAME,s=NAME
                           CSV: the columns of pressure (z=NAME for depth),
                           temperature and salinity, by their header names
  --lat DEG, --lon DEG     CSV: the position, decimal degrees (north and east
                           positive), where no column holds it
  --its90, --ipts68        the scale of the input's temperatures: ITS-90 ones
                           are converted (T68 = 1.00024 T90) for the formulas
                           and written back in ITS-90; default ITS-90 for Argo
                           files and columns named for it, else IPTS-68
  --file2 FILE             the second file of layout 3 (salinities); layout 3
                           writes its grid files in the current directory
  --csv                    CSV with a header row instead of the fixed table
  --quiet, -q              no messages but errors
  --lapse-rate bryden|eos  adiabatic lapse rate for potential temperature
  --sound-speed chen-millero|wilson|eos
  --max-levels N           most levels of one station (default @)
  -o, --output FILE        the table (default: standard output)
  INPUT                    the station file; - for standard input
  --                       ends the options

Messages go to standard error, in Russian when the locale's language is
Russian. Exit status: 0 processed, 1 read failure, 2 usage error,
3 write failure.
)";
  text.replace(text.find('@'), 1, std::to_string(defaults.maxLevels));
  return text;
}

}  // namespace ondrava::app
