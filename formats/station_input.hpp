#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "formats/cast_reader.hpp"
#include "stations/station_reader.hpp"
#include "stations/station_text.hpp"
#include "stations/table_lines.hpp"
#include "stations/temperature_scale.hpp"

namespace ondrava::formats {

// The kinds of station input: the four layouts, CSV casts, Argo profiles,
// Sea-Bird .cnv casts, exchange CTD files (alone or in a zip), ODV
// spreadsheets.
enum class InputFormat { layout1, layout2, layout3, layout4, csv, argo, cnv, exchange, odv };

InputFormat inputFormat(stations::StationLayout layout);
// The layout of a format; nothing for the named formats, CSV and Argo.
std::optional<stations::StationLayout> layoutOf(InputFormat format);
// Whether the format's casts take the options of casts (--columns, --lat,
// --lon, --missing): CSV casts, .cnv files and ODV spreadsheets.
bool takesCastOptions(InputFormat format);

// The kind the first bytes of a file show: Argo for netCDF, .cnv for its
// column names, exchange for its first line or a zip, ODV for a header row
// of Cruise and Station, CSV for a header row naming the columns; nothing
// for the layouts, whose files have no mark of their own.
std::optional<InputFormat> recogniseFormat(std::string_view head);

// The most bytes of an Argo or exchange file read whole from a pipe, a
// device or standard input that is not a file, unless chosen otherwise.
inline constexpr std::uint64_t kDefaultMaxStreamBytes = std::uint64_t{1} << 30;

// What the user chose about the input.
struct InputChoices {
  InputFormat format = InputFormat::layout1;
  std::optional<stations::DepthOrPressure> given;
  std::optional<stations::TemperatureScale> scale;  // unless chosen: ITS-90 for Argo and columns named so
  bool raw = false;                                 // Argo: the raw variables whatever the data mode
  formats::CastOptions cast;
  std::string inputName;  // named in the source of a .cnv cast
  // Argo: the file is first read by the netCDF library in a child process,
  // so that a fault inside the library cannot end an interactive session.
  bool netcdfInChild = false;
  // Argo and exchange files are read whole: a regular file within the size
  // it had when opened, any other input up to maxStreamBytes, refused past it.
  std::optional<std::uint64_t> fileSize;  // the input's, when it is a regular file
  std::uint64_t maxStreamBytes = kDefaultMaxStreamBytes;
};

enum class InputProblem {
  none,
  choices,     // the choices do not fit the input, such as depths of an Argo file or --lat of a layout
  unreadable,  // the input is not a file of its format
};

struct StationInput {
  InputFormat format = InputFormat::layout1;
  std::unique_ptr<stations::StationReader> reader;  // its stations reach the processors on IPTS-68
  stations::DepthOrPressure given = stations::DepthOrPressure::depth;
  stations::TableNotes notes;
  int levelsPerStation = 0;  // the most levels a station of the file can have, where the file says (Argo)
  int stations = 0;          // the stations of the file, where it says (Argo)
  bool readWhole = false;    // its bytes were all read at the opening (Argo, exchange)
  // A free-form input whose stations may be split into their lines and read
  // apart, by readers made as `reader` was; null for other inputs.
  std::istream* splittable = nullptr;
  stations::StationTextReader readerOfText;
  InputProblem problem = InputProblem::none;
  std::string message;  // what the problem is
  long line = 0;
};

// The reader of the input in its format; file II of the paired grids
// opened anew for each station. The options of casts are refused for the
// other formats.
StationInput openStationInput(const InputChoices& choices, std::istream& input,
                              stations::SecondFileOpener openSecondFile);

}  // namespace ondrava::formats
