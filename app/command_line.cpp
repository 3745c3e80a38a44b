/*
 * Turns the program's arguments into one command to carry out, or into a usage error with its
 * message. parseCommandLine() chooses a parser by the first word. The parsers of stations and plot
 * share a record of what was said, a table of options whose effects write into that record, and a
 * check of the options against each other. That check runs after the last argument, because
 * options may come in any order, and only then is the command put together. Parsing stops at the
 * first error.
 */
#include "app/command_line.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "formats/station_input.hpp"
#include "plots/plot_file.hpp"
#include "seawater/seawater.hpp"
#include "text/number_parse.hpp"

namespace ondrava::app {
namespace {

using stations::DepthOrPressure;
using stations::RunMode;
using stations::StationLayout;

// The largest table a command may ask for: 15 columns of a million levels.
constexpr int kMostLevels = 1'000'000;
// More threads than any machine's cores only cost memory: stations in flight.
constexpr int kMostThreads = 1024;
// The largest input size a command may allow: 1 TiB.
constexpr double kLargestInputSize = 1099511627776.0;

// A value of an option by its name on the command line.
template <typename Value>
struct Choice {
  // Compared exactly, so case counts: "II" names a mode and "ii" does not.
  std::string_view name;
  Value value;
};

// The names in these tables are repeated by hand in the error messages and in usageText(), so a
// new choice has to be written there too.
constexpr std::array<Choice<RunMode>, 3> kModes = {
    {{"I", RunMode::tableI}, {"II", RunMode::tableII}, {"convection", RunMode::winterConvection}}};
constexpr std::array<Choice<seawater::LapseRateFormula>, 2> kLapseRates = {
    {{"bryden", seawater::LapseRateFormula::bryden}, {"eos", seawater::LapseRateFormula::equationOfState}}};
constexpr std::array<Choice<seawater::SoundSpeedFormula>, 3> kSoundSpeeds = {
    {{"chen-millero", seawater::SoundSpeedFormula::chenMillero},
     {"wilson", seawater::SoundSpeedFormula::wilson},
     {"eos", seawater::SoundSpeedFormula::equationOfState}}};
constexpr std::array<Choice<formats::InputFormat>, 9> kFormats = {{{"layout1", formats::InputFormat::layout1},
                                                                   {"layout2", formats::InputFormat::layout2},
                                                                   {"layout3", formats::InputFormat::layout3},
                                                                   {"layout4", formats::InputFormat::layout4},
                                                                   {"csv", formats::InputFormat::csv},
                                                                   {"argo", formats::InputFormat::argo},
                                                                   {"cnv", formats::InputFormat::cnv},
                                                                   {"exchange", formats::InputFormat::exchange},
                                                                   {"odv", formats::InputFormat::odv}}};

// Goes through the choices in order and gives the first whose name is equal. An unknown name gives
// nothing, which the callers turn into a refusal.
template <typename Value, std::size_t n>
std::optional<Value> choose(const std::array<Choice<Value>, n>& choices, std::string_view name) {
  for (const Choice<Value>& choice : choices) {
    if (choice.name == name) return choice.value;
  }
  return std::nullopt;
}

// Reads the text as a double and converts it only after the range check, because converting a
// double that does not fit an int is undefined. Both bounds are accepted: with 1 and 4, the
// numbers 1 and 4 pass, while 0, 5 and 2.5 do not.
std::optional<int> wholeNumber(std::string_view text, int low, int high) {
  const std::optional<double> value = text::parseNumber(text);
  // A NaN differs from itself and so fails the test against trunc(); an infinity passes that one
  // and fails a bound.
  if (!value || *value != std::trunc(*value) || *value < low || *value > high) return std::nullopt;
  return static_cast<int>(*value);
}

// A size in bytes: a whole number, or one followed by K, M or G (powers of
// 1024), from 1 byte to 1 TiB.
std::optional<std::uint64_t> byteSize(std::string_view text) {
  // The order matters: a letter's place in this string gives its power of 1024.
  constexpr std::string_view kUnits = "KMG";
  double unit = 1.0;
  // An empty text has no last character to look at, so it skips the search. The cast to unsigned
  // char is needed because toupper() is undefined for negative values other than EOF. Lower case
  // letters work too, so "4g" means the same as "4G".
  const std::size_t found = text.empty()
                                ? std::string_view::npos
                                : kUnits.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text.back()))));
  if (found != std::string_view::npos) {
    // K is at place 0 and gives 2^10, M at 1 gives 2^20, and G at 2 gives 2^30.
    unit = std::ldexp(1.0, 10 * static_cast<int>(found + 1));
    text.remove_suffix(1);
  }
  const std::optional<double> value = text::parseNumber(text);
  // The upper limit applies to the product, not to the number typed: 1024G is exactly 2^40 and
  // passes, 1025G is refused. The number before the letter must itself be whole, so 1.5G is
  // refused although it would be a whole number of bytes.
  if (!value || *value != std::trunc(*value) || *value < 1 || *value * unit > kLargestInputSize) return std::nullopt;
  // The product is at most 2^40, which a double holds exactly, so the conversion loses nothing.
  // For "4G" it is 4 * 1073741824 = 4294967296.
  return static_cast<std::uint64_t>(*value * unit);
}

// Walks the arguments of a command, splitting "--name=value".
class Arguments {
 public:
  // Keeps a view of the arguments, so their storage must outlive this object.
  explicit Arguments(std::span<const std::string_view> arguments) : arguments_(arguments) {}

  // A value split off at "=" that nobody has asked for still counts as something left to read.
  bool done() const { return next_ >= arguments_.size() && !pendingValue_; }
  // Does not check the end: call it only while an argument is left. A pending value is not what it
  // returns, so that has to be consumed first through value() or unusedValue().
  std::string_view take() { return arguments_[next_++]; }

  // The value of an option: after "=", or the next argument.
  std::optional<std::string_view> value() {
    // A value after "=" wins over the next argument and is given out once. Clearing it here keeps
    // it from being taken for the value of a later option.
    if (pendingValue_) {
      const std::string_view value = *pendingValue_;
      pendingValue_.reset();
      return value;
    }
    // The next argument is taken whatever it looks like. That lets "--lat -45" and "--missing
    // -999" work, and it also means that "-o --csv" names a file "--csv".
    if (next_ >= arguments_.size()) return std::nullopt;
    return take();
  }

  // Splits "--name=value" into the name, keeping the value for value().
  std::string_view option(std::string_view argument) {
    // The first "=" splits, so "--columns=p=PRES,t=TEMP" gives the name "--columns" and the value
    // "p=PRES,t=TEMP".
    const std::size_t equals = argument.find('=');
    // Only the long options are split. "-o=a.out" stays whole, matches no option and is reported
    // as unknown.
    if (!argument.starts_with("--") || equals == std::string_view::npos) return argument;
    pendingValue_ = argument.substr(equals + 1);
    return argument.substr(0, equals);
  }

  // A value given with "=" to an option that takes none.
  bool unusedValue() {
    // Clears the value as well as reporting it, so that nothing is left over for the next option.
    const bool unused = pendingValue_.has_value();
    pendingValue_.reset();
    return unused;
  }

 private:
  std::span<const std::string_view> arguments_;
  // Index of the next argument to take; it moves forward only.
  std::size_t next_ = 0;
  // Set but empty for "--name=", which differs from having no value at all. The options that need
  // some text check for both cases.
  std::optional<std::string_view> pendingValue_;
};

UsageError error(std::string message) { return {std::move(message)}; }

// p=NAME,z=NAME,t=NAME,s=NAME into the columns; false for anything else.
bool castColumns(std::string_view list, formats::CastColumns& columns) {
  // Each item writes its column at once, so after a false result some columns may already be
  // changed. The caller then gives up the whole command. A column named twice keeps its last name,
  // and one that is not named keeps what it had.
  while (!list.empty()) {
    // Without a comma find() gives npos, and the minimum turns that into the end of the list.
    const std::size_t comma = std::min(list.find(','), list.size());
    const std::string_view item = list.substr(0, comma);
    // After the last item, comma + 1 would lie past the end, and removing more than the view holds
    // is undefined. One comma at the end is accepted, because the list is then empty and the loop
    // ends.
    list.remove_prefix(std::min(comma + 1, list.size()));
    // Three characters are the shortest item, such as "p=X". This also refuses an empty item
    // between two commas, and it must come first so that item[1] and item[0] exist.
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

// Typed as in the forms: 60,5 is 60.5.
std::optional<double> degrees(std::string_view text, double largest) {
  const std::optional<double> value = text::parseTypedNumber(text);
  // The limit itself is accepted with either sign: for 90, both 90 and -90 pass and 90.5 does not.
  if (!value || std::fabs(*value) > largest) return std::nullopt;
  return value;
}

// What the arguments of a stations command have said so far.
struct StationsSaid {
  // Starts from the defaults that nothingSaid() fills in. Most options write into it directly; the
  // optional fields below are kept apart so that the checks can tell what was typed from what is a
  // default, and stationCommandOf() moves them in at the end.
  batch::StationCommand command;
  // Set by the first operand of stations. The plot command has no such operand and sets it itself.
  std::optional<RunMode> mode;
  std::optional<std::string> input, output;
  std::vector<std::string> moreInputs;  // after the first, each with its table in the folder
  std::optional<std::string> outputFolder;
  // Stays empty when neither --depths nor --pressures was given, and goes into the command that
  // way.
  std::optional<DepthOrPressure> given;
  // True only when a station layout was asked for by --layout or --format. The default layout does
  // not set it, and contradiction() then does not insist on --depths or --pressures.
  bool layoutChosen = false;
};

using Message = std::optional<std::string>;
using Value = std::optional<std::string_view>;

// What an option does to what was said; a message when it is used wrongly.
// `value` is empty when the option needs one and none was given.
using OptionEffect = Message (*)(StationsSaid& said, std::string_view name, Value value);

// One row of the option table. The effect gets the name as it was typed, so a message can say "-o"
// or "--output" as the user did.
struct StationOption {
  std::string_view name;
  std::string_view alias;  // empty when there is none
  // When false, option() refuses a value after "=" and leaves the next argument alone. When true,
  // it takes the value before calling the effect, which has to deal with a missing one.
  bool takesValue;
  OptionEffect effect;
};

Message chooseFormat(StationsSaid& said, formats::InputFormat format) {
  batch::StationCommand& command = said.command;
  // --layout and --format both end up here and share one field. Saying the same thing twice is
  // accepted, so "--format csv --format csv" passes and "--format csv --format odv" is refused.
  if (command.format && *command.format != format) return "--layout and --format say different things";
  command.format = format;
  // Some formats have no station layout. For those command.layout keeps its earlier value and
  // layoutChosen stays as it was.
  if (const std::optional<StationLayout> layout = formats::layoutOf(format)) {
    command.layout = *layout;
    said.layoutChosen = true;
  }
  return std::nullopt;
}

Message chooseGiven(StationsSaid& said, DepthOrPressure choice) {
  // Repeating the same choice does no harm; only the opposite one is refused. The scale options
  // below follow the same rule.
  if (said.given && *said.given != choice) return "--depths and --pressures exclude each other";
  said.given = choice;
  return std::nullopt;
}

Message chooseScale(StationsSaid& said, stations::TemperatureScale scale) {
  if (said.command.scale && *said.command.scale != scale) return "--its90 and --ipts68 exclude each other";
  said.command.scale = scale;
  return std::nullopt;
}

// --lat or --lon of a cast, in decimal degrees.
Message position(StationsSaid& said, std::string_view name, Value value) {
  // One function serves both options and tells them apart by name, so any name other than --lat is
  // treated as a longitude.
  const bool latitude = name == "--lat";
  // A missing value and one out of range both end as an empty result and get the same message.
  // Longitudes may go to 360 either way, so 200 and -160 are both accepted and stored as typed.
  const auto degreesGiven = value ? degrees(*value, latitude ? 90.0 : 360.0) : std::nullopt;
  if (!degreesGiven) return std::string(name) + (latitude ? " takes -90 to 90" : " takes -360 to 360");
  (latitude ? said.command.cast.latitude : said.command.cast.longitude) = *degreesGiven;
  return std::nullopt;
}

// --lapse-rate or --sound-speed: a formula by its name.
Message formula(StationsSaid& said, std::string_view name, Value value) {
  // Any name but --lapse-rate takes the other branch, so a third formula option would need a
  // branch of its own before its row is added to the table.
  if (name == "--lapse-rate") {
    const auto chosen = value ? choose(kLapseRates, *value) : std::nullopt;
    if (!chosen) return "--lapse-rate takes bryden or eos";
    said.command.lapseRateFormula = *chosen;
  } else {
    const auto chosen = value ? choose(kSoundSpeeds, *value) : std::nullopt;
    if (!chosen) return "--sound-speed takes chen-millero, wilson or eos";
    said.command.soundSpeedFormula = *chosen;
  }
  return std::nullopt;
}

// Both stations and plot look options up here through option(), so a new row serves both commands;
// rules that involve other options belong in contradiction() or plotContradiction(). The effects
// capture nothing, which lets them convert to plain function pointers. Those that return both a
// message and std::nullopt must state their return type, as the compiler could not deduce one.
constexpr StationOption kStationOptions[] = {
    {"--depths", "", false,
     [](StationsSaid& s, std::string_view, Value) { return chooseGiven(s, DepthOrPressure::depth); }},
    {"--pressures", "", false,
     [](StationsSaid& s, std::string_view, Value) { return chooseGiven(s, DepthOrPressure::pressure); }},
    {"--csv", "", false,
     [](StationsSaid& s, std::string_view, Value) -> Message {
       s.command.csv = true;
       return std::nullopt;
     }},
    {"--netcdf", "", false,
     [](StationsSaid& s, std::string_view, Value) -> Message {
       s.command.netcdf = true;
       return std::nullopt;
     }},
    {"--quiet", "-q", false,
     [](StationsSaid& s, std::string_view, Value) -> Message {
       s.command.quiet = true;
       return std::nullopt;
     }},
    {"--output", "-o", true,
     [](StationsSaid& s, std::string_view name, Value value) -> Message {
       // An empty name, as in "--output=", is refused like a missing one. When the option is
       // repeated, the last file name counts.
       if (!value || value->empty()) return std::string(name) + " needs a file name";
       s.output = std::string(*value);
       return std::nullopt;
     }},
    {"--output-dir", "", true,
     [](StationsSaid& s, std::string_view, Value value) -> Message {
       if (!value || value->empty()) return "--output-dir needs a folder";
       s.outputFolder = std::string(*value);
       return std::nullopt;
     }},
    {"--file2", "", true,
     [](StationsSaid& s, std::string_view, Value value) -> Message {
       if (!value || value->empty()) return "--file2 needs a file name";
       s.command.secondFile = std::string(*value);
       return std::nullopt;
     }},
    {"--layout", "", true,
     [](StationsSaid& s, std::string_view, Value value) -> Message {
       // Limits the number to 1 to 4 before it is turned into a layout.
       const auto layout = value ? wholeNumber(*value, 1, 4) : std::nullopt;
       if (!layout) return "--layout takes 1, 2, 3 or 4";
       // Goes through chooseFormat() so that a --format that says otherwise is noticed, whichever
       // of the two comes first.
       return chooseFormat(s, formats::inputFormat(stations::stationLayoutNumbered(*layout)));
     }},
    {"--format", "", true,
     [](StationsSaid& s, std::string_view, Value value) -> Message {
       const auto format = value ? choose(kFormats, *value) : std::nullopt;
       if (!format) return "--format takes argo, csv, cnv, exchange, odv, layout1, layout2, layout3 or layout4";
       return chooseFormat(s, *format);
     }},
    {"--its90", "", false,
     [](StationsSaid& s, std::string_view, Value) { return chooseScale(s, stations::TemperatureScale::its90); }},
    {"--ipts68", "", false,
     [](StationsSaid& s, std::string_view, Value) { return chooseScale(s, stations::TemperatureScale::ipts68); }},
    {"--raw", "", false,
     [](StationsSaid& s, std::string_view, Value) -> Message {
       s.command.raw = true;
       return std::nullopt;
     }},
    {"--columns", "", true,
     [](StationsSaid& s, std::string_view, Value value) -> Message {
       // Repeated --columns options add up, since each changes only the columns it names:
       // "--columns p=PRES --columns t=TEMP" sets both.
       if (!value || !castColumns(*value, s.command.cast.columns)) {
         return "--columns takes p=NAME,t=NAME,s=NAME (z=NAME for depths)";
       }
       return std::nullopt;
     }},
    {"--missing", "", true,
     [](StationsSaid& s, std::string_view, Value value) -> Message {
       if (!value || value->empty()) return "--missing needs the text of a missing value, such as -999";
       // Added to the list and not replaced, because a file may mark missing values in several
       // ways.
       s.command.cast.missing.emplace_back(*value);
       return std::nullopt;
     }},
    {"--lat", "", true, position},
    {"--lon", "", true, position},
    {"--lapse-rate", "", true, formula},
    {"--sound-speed", "", true, formula},
    {"--max-levels", "", true,
     [](StationsSaid& s, std::string_view, Value value) -> Message {
       // The range is checked before the number is stored, so the command never receives a limit
       // of zero or less from here.
       const auto levels = value ? wholeNumber(*value, 1, kMostLevels) : std::nullopt;
       if (!levels) return "--max-levels takes a whole number from 1 to " + std::to_string(kMostLevels);
       s.command.maxLevels = *levels;
       return std::nullopt;
     }},
    {"--threads", "", true,
     [](StationsSaid& s, std::string_view, Value value) -> Message {
       const auto threads = value ? wholeNumber(*value, 1, kMostThreads) : std::nullopt;
       if (!threads) return "--threads takes a whole number from 1 to " + std::to_string(kMostThreads);
       s.command.threads = *threads;
       return std::nullopt;
     }},
    {"--max-input-size", "", true,
     [](StationsSaid& s, std::string_view, Value value) -> Message {
       // Unlike the other numeric options this one takes a unit: "64K" gives 65536.
       const auto size = value ? byteSize(*value) : std::nullopt;
       if (!size) return "--max-input-size takes a number of bytes from 1 to 1024G, such as 4G (K, M, G: 1024s)";
       s.command.maxInputSize = *size;
       return std::nullopt;
     }},
};

// The mode first, then the input file.
Message operand(StationsSaid& said, std::string_view argument) {
  if (!said.mode) {
    const auto value = choose(kModes, argument);
    if (!value) return "unknown mode '" + std::string(argument) + "' (I, II or convection)";
    said.mode = *value;
  } else if (!said.input) {
    said.input = std::string(argument);
  } else {
    // Accepted for now, because --output-dir may still follow. contradiction() refuses the extra
    // inputs when it never came.
    said.moreInputs.emplace_back(argument);
  }
  return std::nullopt;
}

// The option an argument names, with its effect on what was said.
Message option(StationsSaid& said, Arguments& arguments, std::string_view argument) {
  // Splits off a value after "=" first, so that only the name is looked up. In the message for an
  // unknown option the whole argument is shown.
  const std::string_view name = arguments.option(argument);
  const auto known = std::find_if(std::begin(kStationOptions), std::end(kStationOptions), [&](const StationOption& o) {
    return o.name == name || (!o.alias.empty() && o.alias == name);
  });
  if (known == std::end(kStationOptions)) return "unknown option '" + std::string(argument) + "'";
  if (!known->takesValue) {
    // Without this, "--csv=no" would switch CSV on and leave "no" to be taken as the value of a
    // later option.
    if (arguments.unusedValue()) return std::string(name) + " takes no value";
    return known->effect(said, name, std::nullopt);
  }
  // When the arguments have run out the effect receives an empty value and words the message
  // itself.
  return known->effect(said, name, arguments.value());
}

// The options that only make sense together, or not at all.
Message contradiction(const StationsSaid& said) {
  // The checks run in this order and the first that fails gives the message. Some rely on earlier
  // ones: said.input is read further down only because its absence has already been refused.
  const batch::StationCommand& command = said.command;
  if (!said.mode) return "stations needs a mode: I, II or convection";
  // Without a layout chosen, the file may turn out to be an Argo file or a cast.
  if (!said.given && said.layoutChosen)
    return "say whether the file gives depths or pressures: --depths or --pressures";
  if (!said.input) return "stations needs an input file ('-' for standard input)";
  // With --output-dir each input gets a table of its own; a single output has no place for the
  // second one.
  if (!said.moreInputs.empty() && !said.outputFolder) {
    return "more than one input file ('" + said.moreInputs.front() + "'): --output-dir DIR writes a table for each";
  }
  if (said.outputFolder && said.output) return "-o and --output-dir: one table, or one in the folder for each input";
  if (said.outputFolder &&
      (*said.input == "-" || std::find(said.moreInputs.begin(), said.moreInputs.end(), "-") != said.moreInputs.end())) {
    return "--output-dir names each table after its input: no '-'";
  }
  // The layout may also come from the defaults, so these rules hold even when no --layout was
  // typed.
  const bool grids = command.layout == StationLayout::pairedGrids;
  if (grids && command.secondFile.empty()) return "layout 3 needs its second file: --file2 FILE";
  if (!grids && !command.secondFile.empty()) return "--file2 belongs to layout 3 only";
  if (grids && (said.output || said.outputFolder || command.csv || command.netcdf))
    return "layout 3 writes grid files in the current directory: no -o, --output-dir or --csv";
  if (command.netcdf && command.csv) return "--netcdf and --csv are two forms of the table: choose one";
  // No -o means standard output, just as "-" does, and both are refused here. With --output-dir
  // each table has its own file, so the rule does not apply.
  if (command.netcdf && !said.outputFolder && (!said.output || *said.output == "-"))
    return "--netcdf needs its file: -o FILE";
  // Standard input cannot be rewound when it is a pipe, so a second reading would find nothing.
  if (grids && *said.input == "-") return "layout 3 reads its first file twice: give it by name";
  if (grids && command.scale == stations::TemperatureScale::its90)
    return "layout 3 grids are written as read: no --its90";
  // Without a format the file may still turn out to be a cast, so the cast options are allowed.
  // With --layout a format is set, and it then has to be one that takes them.
  const bool cast = !command.format || formats::takesCastOptions(*command.format);
  if (formats::castOptionsGiven(command.cast) && !cast)
    return "--columns, --lat, --lon and --missing belong to CSV casts, .cnv files and ODV spreadsheets";
  return std::nullopt;
}

// Nothing said yet but the settings' defaults.
StationsSaid nothingSaid(const ui::Settings& defaults) {
  StationsSaid said;
  // Sets the layout without setting layoutChosen, so a default is not mistaken for a choice of the
  // user. The format stays unset for the same reason, which leaves a later --format free to name
  // any.
  said.command.layout = stations::stationLayoutNumbered(defaults.stationFormat);
  said.command.lapseRateFormula = seawater::lapseRateFormulaNumbered(defaults.lapseRateFormula);
  said.command.soundSpeedFormula = seawater::soundSpeedFormulaNumbered(defaults.soundSpeedFormula);
  return said;
}

// The command of what was said, which contradiction() found consistent.
batch::StationCommand stationCommandOf(StationsSaid& said) {
  batch::StationCommand& command = said.command;
  // Cast options without a format settle the matter as CSV: "--lat 60" alone is enough. This has
  // to come after contradiction(), which treats an unset format in its own way.
  if (formats::castOptionsGiven(command.cast) && !command.format) command.format = formats::InputFormat::csv;
  // Mode and input are read without a test, so this may be called only when both are set, as
  // contradiction() makes sure.
  command.mode = *said.mode;
  command.depthOrPressure = said.given;
  command.input = *said.input;
  // Without -o the command keeps its own initial output, also when --output-dir was given.
  if (said.output) command.output = *said.output;
  return command;
}

// Reads the arguments one by one, checks them together and then builds the command. For "I
// --depths a.dat -o a.out" the loop sets the mode, the choice of depths, the input and the output
// in turn; option() takes "a.out" itself, so the loop never sees it as an operand.
Command parseStations(Arguments& arguments, const ui::Settings& defaults) {
  StationsSaid said = nothingSaid(defaults);
  bool optionsEnded = false;
  while (!arguments.done()) {
    const std::string_view argument = arguments.take();
    Message wrong;
    // A lone "-" stands for standard input and is an operand, not an option. After "--" everything
    // is an operand, even a name that begins with a dash or a second "--".
    if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
      wrong = operand(said, argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else {
      wrong = option(said, arguments, argument);
    }
    if (wrong) return error(std::move(*wrong));
  }
  if (Message wrong = contradiction(said)) return error(std::move(*wrong));
  batch::StationCommand command = stationCommandOf(said);
  // The folder alone decides which command results, so --output-dir with one input also gives the
  // command for several files.
  if (said.outputFolder) {
    batch::StationFilesCommand files{command, {*said.input}, *said.outputFolder};
    // Keeps the inputs in the order they were typed, the first one being in the list already.
    files.inputs.insert(files.inputs.end(), said.moreInputs.begin(), said.moreInputs.end());
    return files;
  }
  return command;
}

// The items of a list separated by commas, empty ones among them ("a,,b", "a,").
std::vector<std::string_view> listItems(std::string_view list) {
  std::vector<std::string_view> items;
  for (std::size_t comma = list.find(','); comma != std::string_view::npos; comma = list.find(',')) {
    items.push_back(list.substr(0, comma));
    list.remove_prefix(comma + 1);
  }
  // What follows the last comma, or the whole list when it has none. The result is therefore never
  // empty: an empty list gives one empty item, which the caller has to judge.
  items.push_back(list);
  return items;
}

// "3,7-9": station numbers and ranges of them.
std::optional<plots::StationSelection> stationSelection(std::string_view list) {
  // For "3,7-9" this gives the pairs (3, 3) and (7, 9). Order and repeats are kept as typed, and
  // one bad item refuses the whole list.
  plots::StationSelection selection;
  for (const std::string_view item : listItems(list)) {
    // A dash after the first character: a leading one would be a sign.
    const std::size_t dash = item.find('-', 1);
    // Without a dash substr() takes the whole item. Numbers below 0 are refused, and the upper
    // bound is the largest value an int can hold.
    const auto first = wholeNumber(item.substr(0, dash), 0, std::numeric_limits<int>::max());
    const auto last =
        dash == std::string_view::npos ? first : wholeNumber(item.substr(dash + 1), 0, std::numeric_limits<int>::max());
    // A range must not run backwards: "9-7" is refused, while "7-7" is accepted and means the same
    // as "7".
    if (!first || !last || *last < *first) return std::nullopt;
    selection.emplace_back(*first, *last);
  }
  return selection;
}

constexpr std::array<Choice<plots::Quantity>, 4> kQuantities = {{{"t", plots::Quantity::temperature},
                                                                 {"s", plots::Quantity::salinity},
                                                                 {"sigma-theta", plots::Quantity::sigmaTheta},
                                                                 {"n", plots::Quantity::frequency}}};

// Keeps the order typed and any repeats, so "s,t" and "t,s" give different lists. An empty item
// matches no name, which makes "t," an error.
std::optional<std::vector<plots::Quantity>> quantityList(std::string_view list) {
  std::vector<plots::Quantity> quantities;
  for (const std::string_view item : listItems(list)) {
    const auto quantity = choose(kQuantities, item);
    if (!quantity) return std::nullopt;
    quantities.push_back(*quantity);
  }
  return quantities;
}

// The largest side of a plot, pixels or points.
constexpr int kLargestSide = 10000;

// An option of plot's own; nothing when the name is not one.
std::optional<Message> plotOption(batch::PlotCommand& plot, std::string_view name, Arguments& arguments) {
  // Each branch asks for its value only after the name has matched. An option that is not plot's
  // own therefore leaves the arguments after it untouched for the station options.
  if (name == "--stations") {
    const Value value = arguments.value();
    const auto selection = value ? stationSelection(*value) : std::nullopt;
    if (!selection) return Message("--stations takes station numbers and ranges of them, such as 3,7-9");
    plot.selection = *selection;
  } else if (name == "--title") {
    const Value value = arguments.value();
    // Only a missing value is refused; "--title=" sets an empty title.
    if (!value) return Message("--title needs its text");
    plot.title = std::string(*value);
  } else if (name == "--size") {
    const Value value = arguments.value();
    // Without a value or without an "x" the width stays empty, then the height as well, so the one
    // test below covers every way to get it wrong. "800x600" splits at place 3 into 800 and 600.
    const std::size_t x = value ? value->find('x') : std::string_view::npos;
    const auto width = x != std::string_view::npos ? wholeNumber(value->substr(0, x), 100, kLargestSide) : std::nullopt;
    const auto height = width ? wholeNumber(value->substr(x + 1), 100, kLargestSide) : std::nullopt;
    if (!height) return "--size takes WIDTHxHEIGHT, such as 800x600, each from 100 to " + std::to_string(kLargestSide);
    plot.size = {*width, *height};
  } else if (name == "--quantities") {
    const Value value = arguments.value();
    const auto quantities = value ? quantityList(*value) : std::nullopt;
    if (!quantities) return Message("--quantities takes a list of t, s, sigma-theta and n, such as t,s,n");
    // The kind is already known here, because parsePlot() reads it before any option.
    if (plot.kind != batch::PlotKind::profiles) return Message("--quantities belongs to plot profiles");
    plot.quantities = *quantities;
  } else {
    // An empty outer optional means that the name is not known here. It must stay distinct from
    // the result at the end, which holds an empty message and means that the option was accepted.
    return std::nullopt;
  }
  return Message();
}

// What plot refuses of what the station options said.
Message plotContradiction(const StationsSaid& said) {
  // These checks come before the general ones so that plot's own wording is used where both would
  // object. A missing input, for instance, is reported in terms of plot and not of stations.
  if (!said.input) return "plot needs an input file ('-' for standard input)";
  if (!said.output) return "plot needs its file: -o FILE.png, FILE.svg or FILE.pdf (- for SVG on standard output)";
  if (!plots::plotFormatOf(*said.output)) return "the plot's format comes from its file name: .png, .svg or .pdf";
  if (said.command.csv || said.command.netcdf) return "--csv and --netcdf are forms of a table, not of a plot";
  if (said.outputFolder) return "a plot is one file: -o FILE, not --output-dir";
  if (said.command.layout == StationLayout::pairedGrids)
    return "layout 3 holds standard-level grids, not profiles: plot reads the other layouts and formats";
  // The rules of stations hold for plot too, such as --depths or --pressures for a chosen layout.
  return contradiction(said);
}

// plot ts|profiles [OPTIONS] INPUT -o FILE.
Command parsePlot(Arguments& arguments, const ui::Settings& defaults) {
  batch::PlotCommand plot;
  // The kind must come directly after "plot", before any option; "plot --title A ts" is refused as
  // an unknown plot.
  const std::string_view kind = arguments.done() ? std::string_view() : arguments.take();
  if (kind == "ts") {
    plot.kind = batch::PlotKind::ts;
  } else if (kind == "profiles") {
    plot.kind = batch::PlotKind::profiles;
  } else {
    return error(kind.empty() ? "plot needs its kind: ts or profiles"
                              : "unknown plot '" + std::string(kind) + "' (ts or profiles)");
  }
  StationsSaid said = nothingSaid(defaults);
  // The user gives no mode to plot, but contradiction() demands one and stationCommandOf() reads
  // it.
  said.mode = RunMode::tableI;
  bool optionsEnded = false;
  while (!arguments.done()) {
    const std::string_view argument = arguments.take();
    Message wrong;
    if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
      // Takes exactly one input and no mode, which is why operand() is not used here.
      if (said.input) return error("more than one input file ('" + std::string(argument) + "')");
      said.input = std::string(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (std::optional<Message> own = plotOption(plot, arguments.option(argument), arguments)) {
      // The name was one of plot's own; the message inside may still be empty, meaning that
      // nothing was wrong.
      wrong = std::move(*own);
    } else {
      // Splits the argument a second time. plotOption() left any value after "=" pending, and the
      // new split sets the same value again, so nothing is lost.
      wrong = option(said, arguments, argument);
    }
    if (wrong) return error(std::move(*wrong));
  }
  if (Message wrong = plotContradiction(said)) return error(std::move(*wrong));
  plot.stations = stationCommandOf(said);
  return plot;
}

// statistics FILE, regression FILE.
Command parseDataFile(std::string_view tool, std::span<const std::string_view> arguments) {
  batch::DataFileCommand command;
  // Any tool name other than "statistics" means pairs, so the caller must pass only the two names
  // it has checked.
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

// M2,S2,K1 into the constituents, Z0 left out, as it is always fitted;
// a message for a name that is none, or given twice.
Message constituentList(std::string_view list, std::vector<const mathematics::Constituent*>& chosen) {
  // Appends to the list it is given, so that should be empty at the start. As in castColumns(),
  // one comma at the end is accepted, but an empty name between two commas is looked up like any
  // other.
  while (!list.empty()) {
    const std::size_t comma = std::min(list.find(','), list.size());
    const std::string_view name = list.substr(0, comma);
    list.remove_prefix(std::min(comma + 1, list.size()));
    const mathematics::Constituent* constituent = mathematics::constituentNamed(name);
    if (constituent == nullptr) return "unknown constituent '" + std::string(name) + "' (see ondrava --help)";
    // Compares the entries found, not the text typed.
    if (std::ranges::find(chosen, constituent) != chosen.end()) return std::string(name) + " is listed twice";
    // A speed of zero marks the constant term, which is passed over without a message.
    if (constituent->speed > 0) chosen.push_back(constituent);
  }
  // Reached with nothing chosen for an empty list and for one that holds only Z0.
  if (chosen.empty()) return "--constituents needs a constituent besides Z0, such as M2,S2,K1,O1";
  return std::nullopt;
}

// harmonics FILE [--constituents LIST] [--csv] [--residuals OUT].
Command parseHarmonics(Arguments& arguments) {
  batch::HarmonicsCommand command;
  std::optional<std::string_view> input;
  bool optionsEnded = false;
  bool chosen = false;
  while (!arguments.done()) {
    const std::string_view argument = arguments.take();
    // The input may stand before, between or after the options, as the loop only remembers whether
    // it has seen one.
    if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
      if (input) return error("more than one input file ('" + std::string(argument) + "')");
      input = argument;
      continue;
    }
    const std::string_view name = arguments.option(argument);
    if (name == "--") {
      optionsEnded = true;
    } else if (name == "--csv") {
      if (arguments.unusedValue()) return error("--csv takes no value");
      command.csv = true;
    } else if (name == "--constituents") {
      const Value list = arguments.value();
      // A second list is refused, not merged with the first. The value is fetched before the test,
      // so it is not left pending.
      if (!list || chosen) return error("--constituents takes one list of names, such as M2,S2,K1,O1");
      chosen = true;
      if (Message wrong = constituentList(*list, command.constituents)) return error(std::move(*wrong));
    } else if (name == "--residuals") {
      const Value file = arguments.value();
      // "-" is refused because the residuals need a file of their own, unlike the input, where it
      // means standard input.
      if (!file || file->empty() || *file == "-") return error("--residuals needs the name of a file to write");
      command.residuals = std::string(*file);
    } else {
      return error("unknown option '" + std::string(argument) + "'");
    }
  }
  if (!input) return error("harmonics needs a time series file ('-' for standard input)");
  command.input = std::string(*input);
  return command;
}

}  // namespace

// Only the first argument selects the command. "stations --help" is therefore not a request for
// help but an unknown option of stations.
Command parseCommandLine(std::span<const std::string_view> arguments, const ui::Settings& defaults) {
  if (arguments.empty()) return InteractiveCommand{};
  const std::string_view first = arguments.front();
  const bool alone = arguments.size() == 1;
  // Command(...) is written out because both sides of the conditional must have a common type; the
  // error then converts to it. The two lines below do the same.
  if (first == "--help" || first == "-h") return alone ? Command(HelpCommand{}) : error("--help takes nothing more");
  if (first == "--version") return alone ? Command(VersionCommand{}) : error("--version takes nothing more");
  if (first == "--self-test") return alone ? Command(SelfTestCommand{}) : error("--self-test takes nothing more");
  if (first == "--journal" || first.starts_with("--journal=")) {
    // "--journal=" has 10 characters, so the rest is the file name. In the other form the name is
    // the second argument, and when there is none an empty one stands in for it and is refused by
    // the next test.
    const std::string_view file = first == "--journal" ? (alone ? "" : arguments[1]) : first.substr(10);
    if (file.empty()) return error("--journal needs a file name");
    // Two arguments are allowed when the name stands apart and one when it follows "=".
    if (arguments.size() > (first == "--journal" ? 2u : 1u)) return error("--journal takes only its file name");
    return InteractiveCommand{std::string(file)};
  }
  if (first == "stations") {
    // The parser gets the arguments without the command word, and the walker has to be a named
    // object because the parser changes it.
    Arguments rest(arguments.subspan(1));
    return parseStations(rest, defaults);
  }
  if (first == "plot") {
    Arguments rest(arguments.subspan(1));
    return parsePlot(rest, defaults);
  }
  if (first == "statistics" || first == "regression") return parseDataFile(first, arguments.subspan(1));
  if (first == "harmonics") {
    Arguments rest(arguments.subspan(1));
    return parseHarmonics(rest);
  }
  return error("unknown command or option '" + std::string(first) + "'");
}

// The text is one literal and nothing in it is computed. The option names, limits and choices
// above are repeated here, so a change to any of them has to be made in both places.
std::string usageText() {
  return R"(Usage:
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
  ondrava stations MODE [OPTIONS] INPUT... --output-dir DIR
                           each input into DIR/NAME.out (.csv, .nc), then a
                           summary; the exit status is the worst of them
  ondrava plot ts|profiles [OPTIONS] INPUT -o FILE
                           a T-S diagram (potential temperature against
                           salinity over isopycnals) or profiles against
                           pressure of the stations of any input of stations
  ondrava statistics FILE  the statistics of a file of single values
  ondrava regression FILE  the linear regression of a file of pairs x y
                           (FILE - for standard input; the lines of the
                           Mathematics items on standard output)
  ondrava harmonics FILE [--constituents LIST] [--csv] [--residuals OUT]
                           the harmonic analysis of a time series into tidal
                           constituents: amplitude, phase and their errors

MODE:
  I            table I: potential temperature, densities, specific volume,
               sound speed, heat capacity
  II           table II: stability, buoyancy frequency, dynamic depth
  convection   winter convection

Options of stations:
  --depths, --pressures    the file gives depths (m) or sea pressures (dbar);
                           needed for the layouts; Argo files give pressures,
                           a cast its columns (the choice when it has both)
  --format F               argo, csv, cnv, exchange, odv, layout1 ... layout4;
                           a netCDF file, a Sea-Bird .cnv file, an exchange
                           CTD file or a zip of them, an ODV spreadsheet, or a
                           CSV header row naming the columns is recognised
                           without it, other files are read in --layout
  --layout N               1 free form (default), 2 station blocks,
                           3 paired standard-level grids, 4 printed listing
  --raw                    Argo: the raw PRES, TEMP, PSAL even where the data
                           mode is A or D (adjusted values are used there)
  --columns p=NAME,t=NAME,s=NAME
                           CSV: the columns of pressure (z=NAME for depth),
                           temperature and salinity, by their header names;
                           .cnv: by their codes (t=t190C,s=sal11)
  --lat DEG, --lon DEG     CSV: the position, decimal degrees (north and east
                           positive), where no column (.cnv: NMEA line) holds it
  --missing VALUE          CSV: a cell of VALUE is missing (repeatable); rows
                           with a missing value (also empty, NaN, -9.990e-29)
                           are left out and counted in the table's note
  --its90, --ipts68        the scale of the input's temperatures: ITS-90 ones
                           are converted (T68 = 1.00024 T90) for the formulas
                           and written back in ITS-90; default ITS-90 for Argo
                           files and columns named for it, else IPTS-68
  --file2 FILE             the second file of layout 3 (salinities); layout 3
                           writes its grid files in the current directory
  --csv                    CSV with a header row instead of the fixed table
  --netcdf                 a CF-1.8 netCDF file of profiles instead (with -o)
  --quiet, -q              no messages but errors
  --lapse-rate bryden|eos  adiabatic lapse rate for potential temperature
  --sound-speed chen-millero|wilson|eos
  --threads N              compute on N threads (default: the CPUs available,
                           one for a file under 1 MiB), the table as with one
  --max-levels N           refuse a station of more than N levels (default:
                           none, the table grows with the longest station)
  --max-input-size SIZE    refuse an Argo or exchange file of more than SIZE
                           bytes from a pipe or standard input (default 1G;
                           K, M, G are 1024s); a regular file is read whole
  -o, --output FILE        the table (default: standard output)
  --output-dir DIR         a table per input: DIR/NAME.out (made if missing)
  INPUT                    the station file; - for standard input
  --                       ends the options

Options of harmonics:
  FILE                     pairs "t h" (time in hours, a value in any unit),
                           or one value a line taken as hourly from t = 0;
                           times may be uneven, with gaps, but must increase
  --constituents LIST      the constituents to fit, such as M2,S2,N2,K1,O1
                           (default: those the record resolves by the
                           Rayleigh criterion, below the Nyquist speed); of
                           Z0 M2 K1 S2 O1 N2 P1 K2 Q1 M4 MS4 SA SSA MF MM
                           MSF 2N2 MU2 NU2 L2 T2 J1 M1 OO1 S1 M3 MN4 S4 M6 M8
  --csv                    the table as CSV with a header row
  --residuals OUT          writes t_h,value,fitted,residual of every value
                           to the file OUT (CSV)
  Phases are lags in degrees (0-360) behind t = 0 of the file's time axis,
  without nodal corrections or astronomical arguments.
Options of plot: the input options of stations, and
  --stations LIST          the stations to draw by number, such as 3,7-9
  --title TEXT             the title (default: the kind and the input's name)
  --size WxH               pixels for PNG, points for SVG and PDF (default
                           800x600 for ts, 1000x700 for profiles)
  --quantities LIST        profiles: panels of t, s, sigma-theta, n (default
                           all four: temperature, salinity, sigma-theta from
                           table I, buoyancy frequency from table II)
  -o FILE                  the plot, its format by the name: .png, .svg or
                           .pdf; - for SVG on standard output

Messages go to standard error, in Russian when the locale's language is
Russian. Exit status: 0 processed, 1 read failure (or nothing to plot),
2 usage error, 3 write failure.
)";
}

}  // namespace ondrava::app
