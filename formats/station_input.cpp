/*
 * Turns the user's choices and an input stream into a StationInput: either a reader of stations
 * with the facts a run needs about them, or a problem with its message and no reader. The caller
 * settles the format first, helped by the recognition of the first bytes here, and the opening
 * then trusts that format and branches on it. Argo and exchange input is read whole into memory
 * before its reader is made, while casts and layouts hand the stream itself to theirs. Every
 * branch that succeeds leaves a reader and a temperature scale, from which the shared end of the
 * opening decides on the conversion to IPTS-68.
 */
#include "formats/station_input.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "formats/argo_reader.hpp"
#include "formats/cnv_reader.hpp"
#include "formats/exchange_reader.hpp"
#include "formats/odv_reader.hpp"

namespace ondrava::formats {
namespace {

using stations::DepthOrPressure;
using stations::TemperatureScale;

// The reader stays null and the format stays at its default, so a caller has to look at the
// problem before using anything else.
StationInput problem(InputProblem kind, std::string message, long line = 0) {
  StationInput input;
  input.problem = kind;
  input.message = std::move(message);
  input.line = line;
  return input;
}

// The whole of a file that gives pressures, read into `bytes`; the problem
// when depths are chosen, it cannot be read or a stream passes its limit.
std::optional<StationInput> wholeFileOfPressures(const InputChoices& choices, std::istream& input, const char* refusal,
                                                 std::string& bytes) {
  // Checked before a byte is read. Levels the user left unsaid pass, since the file itself settles
  // that they are pressures.
  if (choices.given == DepthOrPressure::depth) return problem(InputProblem::choices, refusal);
  const std::uint64_t most = choices.fileSize.value_or(choices.maxStreamBytes);
  // A stream is read to one byte past its limit, to know that it goes on.
  const std::uint64_t wanted = choices.fileSize ? most : most + 1;
  // Reading by pieces of 1 MiB keeps the memory near what has really arrived, so a short stream
  // does not cost its whole limit.
  constexpr std::uint64_t kChunk = 1 << 20;
  while (bytes.size() < wanted) {
    const std::size_t at = bytes.size();
    const auto chunk = static_cast<std::size_t>(std::min(kChunk, wanted - at));
    // Doubling, but never past what may be read: a stream at its limit
    // holds no more than that, and one step below it goes straight there.
    if (at + chunk > bytes.capacity()) {
      // For a file of 3 MiB the first step reserves 1 MiB; the second would double to 2 MiB, which
      // is over half of 3 MiB, so it reserves all 3 at once and no later step reallocates.
      std::uint64_t next = std::max<std::uint64_t>(2 * bytes.capacity(), at + chunk);
      if (next > wanted / 2) next = wanted;
      bytes.reserve(static_cast<std::size_t>(next));
    }
    bytes.resize(at + chunk);
    input.read(bytes.data() + at, static_cast<std::streamsize>(chunk));
    // Cuts off the zeros that resize put beyond a short read, so the size counts bytes really
    // read.
    bytes.resize(at + static_cast<std::size_t>(input.gcount()));
    if (!input) break;
  }
  // A read that meets the end of the input sets eof and fail but not bad, so a plain end is no
  // error here.
  if (input.bad()) return problem(InputProblem::unreadable, "the file cannot be read");
  // With a limit of 1000 a stream of 1000 bytes passes and one of 1001 is refused. A regular file
  // cannot get here, as no more than its size is asked for.
  if (bytes.size() > most) {
    return problem(InputProblem::unreadable,
                   "more than " + std::to_string(most) + " bytes from a stream (--max-input-size raises the limit)");
  }
  return std::nullopt;
}

// The options of casts, as given, refused for a file of another kind.
std::string castOptionsRefusal(const InputChoices& choices) {
  const CastOptions& cast = choices.cast;
  std::vector<std::string> given;
  if (columnsNamed(cast.columns)) given.emplace_back("--columns");
  if (cast.latitude) given.emplace_back("--lat");
  if (cast.longitude) given.emplace_back("--lon");
  if (!cast.missing.empty()) given.emplace_back("--missing");
  std::string text;
  for (std::size_t i = 0; i < given.size(); ++i) {
    // Three options read "--columns, --lat and --lon", two "--lat and --lon", and one stands
    // alone, taking "belongs" below.
    text += (i == 0 ? "" : i + 1 == given.size() ? " and " : ", ") + given[i];
  }
  // True when a position is all that was given; the message then explains that the file has
  // positions already.
  const bool positionOnly = !columnsNamed(cast.columns) && cast.missing.empty();
  text += std::string(given.size() == 1 ? " belongs" : " belong") + " to CSV casts, .cnv files and ODV spreadsheets" +
          (positionOnly ? " without a position of their own; " : "; ");
  text += choices.inputName == "-" ? std::string("standard input") : "'" + choices.inputName + "'";
  switch (choices.format) {
    case InputFormat::argo:
      return text + " is an Argo file" + (positionOnly ? ", whose profiles carry their own positions" : "");
    case InputFormat::exchange:
      return text + " is an exchange CTD file" + (positionOnly ? ", whose casts carry their own positions" : "");
    // The layouts end here, and the number shown is the enumerator's own value, so renumbering
    // StationLayout would change the message.
    default:
      return text + " shows no header row of a cast and is read as a station file of layout " +
             std::to_string(static_cast<int>(layoutOf(choices.format).value_or(stations::StationLayout::freeForm)));
  }
}

// The reader of a file of profiles of pressures, each with its source and identity.
void takeProfiles(StationInput& opened, std::unique_ptr<stations::StationReader> reader) {
  opened.reader = std::move(reader);
  opened.given = DepthOrPressure::pressure;
  opened.notes.sources = true;
  opened.notes.identity = true;
}

}  // namespace

InputFormat inputFormat(stations::StationLayout layout) {
  switch (layout) {
    case stations::StationLayout::freeForm:
      return InputFormat::layout1;
    case stations::StationLayout::blocks:
      return InputFormat::layout2;
    case stations::StationLayout::pairedGrids:
      return InputFormat::layout3;
    case stations::StationLayout::listing:
      break;
  }
  return InputFormat::layout4;
}

// The inverse of inputFormat for the four layouts. An empty result also serves as the test that a
// format is not a layout.
std::optional<stations::StationLayout> layoutOf(InputFormat format) {
  switch (format) {
    case InputFormat::layout1:
      return stations::StationLayout::freeForm;
    case InputFormat::layout2:
      return stations::StationLayout::blocks;
    case InputFormat::layout3:
      return stations::StationLayout::pairedGrids;
    case InputFormat::layout4:
      return stations::StationLayout::listing;
    case InputFormat::csv:
    case InputFormat::argo:
    case InputFormat::cnv:
    case InputFormat::exchange:
    case InputFormat::odv:
      break;
  }
  return std::nullopt;
}

// Has to agree with the cases of openStationInput that pass the cast options on: a format added
// here alone would have its options accepted and then ignored.
bool takesCastOptions(InputFormat format) {
  return format == InputFormat::csv || format == InputFormat::cnv || format == InputFormat::odv;
}

// The first test to say yes wins, so a kind that a later test would accept too must be asked for
// earlier.
std::optional<InputFormat> recogniseFormat(std::string_view head) {
  if (isNetcdf(head)) return InputFormat::argo;
  if (looksLikeCnv(head)) return InputFormat::cnv;
  if (looksLikeExchange(head)) return InputFormat::exchange;
  // Its depth, temperature and salinity columns would make it a cast.
  if (looksLikeOdv(head)) return InputFormat::odv;
  if (looksLikeCast(head)) return InputFormat::csv;
  return std::nullopt;
}

StationInput openStationInput(const InputChoices& choices, std::istream& input,
                              stations::SecondFileOpener openSecondFile) {
  if (!takesCastOptions(choices.format) && castOptionsGiven(choices.cast)) {
    return problem(InputProblem::choices, castOptionsRefusal(choices));
  }
  StationInput opened;
  opened.format = choices.format;
  // Each case that does not return must set this: it is dereferenced after the switch even when
  // the user chose a scale.
  std::optional<TemperatureScale> scale;
  switch (choices.format) {
    case InputFormat::argo: {
      std::string bytes;
      if (auto refused = wholeFileOfPressures(choices, input, "Argo profiles give pressures, not depths", bytes)) {
        return std::move(*refused);
      }
      if (choices.netcdfInChild) {
        // Has to come before the opening below, which moves the bytes away.
        if (const std::string fault = argoFaultInChild(bytes, choices.raw); !fault.empty()) {
          return problem(InputProblem::unreadable,
                         "the netCDF library failed on the file (" + fault + "): it is damaged");
        }
      }
      ArgoOpening argo = openArgoReader(std::move(bytes), choices.raw);
      if (!argo.reader) return problem(InputProblem::unreadable, argo.problem);
      takeProfiles(opened, std::move(argo.reader));
      // Sizes the run's first table: profiles of 1200 levels start it with 1200 rather than 500,
      // unless the most levels allowed are fewer.
      opened.levelsPerStation = argo.levelsPerProfile;
      opened.stations = argo.profiles;
      opened.readWhole = true;
      scale = TemperatureScale::its90;
      break;
    }
    case InputFormat::exchange: {
      std::string bytes;
      if (auto refused =
              wholeFileOfPressures(choices, input, "exchange CTD files give pressures (CTDPRS), not depths", bytes)) {
        return std::move(*refused);
      }
      // The bytes are destroyed at the end of this case, so the reader may not refer to them
      // later.
      ExchangeOpening exchange = openExchangeReader(bytes, choices.scale);
      if (!exchange.reader) return problem(InputProblem::unreadable, exchange.problem, exchange.line);
      takeProfiles(opened, std::move(exchange.reader));
      opened.readWhole = true;
      scale = exchange.scale;
      break;
    }
    case InputFormat::csv:
    case InputFormat::cnv:
    case InputFormat::odv: {
      formats::CastOptions options = choices.cast;
      options.given = choices.given;
      CastOpening cast = choices.format == InputFormat::cnv   ? openCnvReader(input, options, choices.inputName)
                         : choices.format == InputFormat::odv ? openOdvReader(input, options)
                                                              : openCastReader(input, options);
      if (!cast.reader) return problem(InputProblem::unreadable, cast.problem, cast.line);
      opened.reader = std::move(cast.reader);
      // Taken from the opening and not from the choices, as a cast's columns can settle it.
      opened.given = cast.given;
      opened.notes.sources = true;
      // A spreadsheet's stations have their dates.
      opened.notes.identity = choices.format == InputFormat::odv;
      scale = cast.namedScale.value_or(TemperatureScale::ipts68);
      break;
    }
    default: {
      if (!choices.given) {
        return problem(InputProblem::choices,
                       "say whether the file gives depths or pressures: --depths or --pressures");
      }
      // The layout is there to dereference because every format without one has its own case
      // above.
      opened.reader = stations::makeStationReader(*layoutOf(choices.format), input, std::move(openSecondFile));
      opened.given = *choices.given;
      scale = TemperatureScale::ipts68;
      break;
    }
  }
  // The layouts' tables name no scale unless one is chosen, and stay as they were.
  opened.notes.scaleNamed = choices.scale.has_value() || !layoutOf(choices.format).has_value();
  // The scale of the input, not of the converted stations. A chosen scale overrides the file's:
  // Argo is converted by default, but with IPTS-68 chosen its temperatures pass unchanged.
  opened.notes.scale = choices.scale.value_or(*scale);
  const bool its90 = opened.notes.scale == TemperatureScale::its90;
  if (its90) opened.reader = stations::convertingFromIts90(std::move(opened.reader));
  if (choices.format == InputFormat::layout1) {
    // The stream is shared with the reader made above, so a run must draw on one of the two, and
    // the stream must outlive this result.
    opened.splittable = &input;
    // Repeats the conversion of the main reader, so that stations read apart give the same
    // temperatures. The flag is captured by value because the function outlives this call.
    opened.readerOfText = [its90](std::istream& lines) {
      auto reader = stations::makeStationReader(stations::StationLayout::freeForm, lines, {});
      return its90 ? stations::convertingFromIts90(std::move(reader)) : std::move(reader);
    };
  }
  return opened;
}

}  // namespace ondrava::formats
