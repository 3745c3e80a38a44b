/*
 * Turns the profiles of a classic netCDF Argo file into stations, one for each read().
 * openArgoReader turns away HDF5 files and unsound headers before the netCDF library sees the
 * bytes; ArgoReader::open() then looks up variable ids, fill values and sizes once, and read()
 * relies on them for each profile. A profile needs a position, and a level needs a usable value of
 * all three parameters to reach the table. Adjusted values replace raw ones where the data mode
 * allows it and the caller did not ask for raw. argoFaultInChild makes the same pass through
 * faultInChild.
 */
#include "formats/argo_reader.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "formats/argo_time.hpp"
#include "formats/classic_header.hpp"
#include "formats/in_child_process.hpp"
#include "formats/netcdf_library.hpp"
#include "formats/printable_text.hpp"
#include "stations/table_lines.hpp"

namespace ondrava::formats {
namespace {

using stations::Lacking;
using stations::ProfileIdentity;
using stations::ReadOutcome;
using stations::ReadProblem;
using stations::ReadResult;
using stations::StationSession;
using stations::StationTable;

// The hexadecimal escape ends at H, which is no hexadecimal digit, so this is four characters
// long.
constexpr std::string_view kHdf5Magic = "\x89HDF";
constexpr std::array<std::string_view, 3> kParameters = {"PRES", "TEMP", "PSAL"};
constexpr double kArgoFill = 99999.0;  // of the position and the cycle number
constexpr double kJuldFill = 999999.0;
// JULD counts days from 1950-01-01 00:00:00 UTC where a file does not say otherwise.
constexpr std::string_view kArgoReference = "19500101000000";
// Longer than any platform number (eight characters) is no such number.
constexpr std::size_t kLongestPlatform = 64;
// More levels than a command line's table may hold make no station.
constexpr std::size_t kMostLevels = 1'000'000;

// Any other flag passes, including the blank that flag() and readParameter() put in where a file
// has no flags.
bool badFlag(char flag) { return flag == '3' || flag == '4' || flag == '9'; }

// Any other mode, a blank or an unknown letter included, makes readParameter() take the raw
// values.
bool adjustedMode(char mode) { return mode == 'A' || mode == 'D'; }

// Drops trailing blanks and NULs, the two ways a fixed-width field is padded. The explicit length
// 2 is needed, as a plain C string would end at the NUL. Text of padding alone gives an empty
// view.
std::string_view trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(" \0", std::string_view::npos, 2);
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// LATITUDE or LONGITUDE, and its own fill value.
struct Coordinate {
  int id = -1;
  std::optional<double> fill;
  // The largest magnitude accepted, itself included: 90 for latitude and 360 for longitude, so
  // longitudes counted from -180 to 180 and from 0 to 360 both pass.
  double largest = 0.0;
};

// One of PRES, TEMP, PSAL: its raw and adjusted values and their flags.
struct Parameter {
  // Variable ids. After a successful open() raw is valid, while the other three may still be -1
  // for a variable the file lacks or gives another shape.
  int raw = -1, rawFlags = -1, adjusted = -1, adjustedFlags = -1;
  float rawFill = NC_FILL_FLOAT, adjustedFill = NC_FILL_FLOAT;
  // Both buffers are sized to N_LEVELS once in open() and overwritten for each profile.
  std::vector<float> values;
  std::vector<char> flags;
};

// Owns both the netCDF handle and the bytes behind it. open() must come first and return an empty
// string; until then there are zero profiles and read() reports the end of the file.
class ArgoReader final : public stations::StationReader {
 public:
  ArgoReader(const NetcdfLibrary& library, std::string bytes, bool raw)
      : nc_(library), bytes_(std::move(bytes)), raw_(raw) {}
  ~ArgoReader() override {
    // This runs before the members are destroyed, so the library lets go of the file while bytes_
    // still exists.
    if (file_ >= 0) nc_.nc_close(file_);
  }
  ArgoReader(const ArgoReader&) = delete;
  ArgoReader& operator=(const ArgoReader&) = delete;

  int levels() const { return static_cast<int>(levels_); }
  int profiles() const { return static_cast<int>(std::min<std::size_t>(profiles_, std::numeric_limits<int>::max())); }

  // The problem that makes the file unreadable, empty when there is none.
  std::string open() {
    if (bytes_.empty()) return "the file is empty";
    // The library reads from this buffer in place, so bytes_ must neither change nor move until
    // nc_close.
    const int status = nc_.nc_open_mem("argo", NC_NOWRITE, bytes_.size(), bytes_.data(), &file_);
    if (status != NC_NOERR) {
      // Marks the file as not open, so that the destructor does not close a handle that was never
      // given.
      file_ = -1;
      return std::string("a damaged or truncated netCDF file, or not one (") + nc_.nc_strerror(status) + ")";
    }
    if (!dimension("N_PROF", profileDimension_, profiles_)) return "no dimension N_PROF: not an Argo profile file";
    if (!dimension("N_LEVELS", levelDimension_, levels_)) return "no dimension N_LEVELS: not an Argo profile file";
    // Checked before the buffers are sized from a number the file supplies. At the limit the three
    // parameters take 3 * 1,000,000 * (4 + 1) bytes, about 15 MB.
    if (levels_ > kMostLevels) return "N_LEVELS is " + std::to_string(levels_) + ", more than any profile has";
    for (std::size_t i = 0; i < kParameters.size(); ++i) {
      Parameter& parameter = parameters_[i];
      const std::string name(kParameters[i]);
      // Only the raw variable is required. Missing adjusted values fall back to raw ones in
      // readParameter(), and missing flags count as blank.
      parameter.raw = levelVariable(name, NC_NAT);
      // NOLINTNEXTLINE(performance-inefficient-string-concatenation): built once, on the way out
      if (parameter.raw < 0) return "no variable " + name + " (" + name + "(N_PROF, N_LEVELS))";
      parameter.rawFill = levelFill(parameter.raw);
      parameter.rawFlags = levelVariable(name + "_QC", NC_CHAR);
      parameter.adjusted = levelVariable(name + "_ADJUSTED", NC_NAT);
      if (parameter.adjusted >= 0) parameter.adjustedFill = levelFill(parameter.adjusted);
      parameter.adjustedFlags = levelVariable(name + "_ADJUSTED_QC", NC_CHAR);
      parameter.values.resize(levels_);
      parameter.flags.resize(levels_);
    }
    // From here on nothing can refuse the file: a missing variable leaves its id at -1, and the
    // method that uses the id supplies a default or reports the value as lacking.
    cycle_ = profileVariable("CYCLE_NUMBER", NC_NAT);
    latitude_ = coordinate("LATITUDE", 90.0);
    longitude_ = coordinate("LONGITUDE", 360.0);
    positionFlags_ = profileVariable("POSITION_QC", NC_CHAR);
    dataMode_ = profileVariable("DATA_MODE", NC_CHAR);
    openParameterModes();
    openIdentity();
    return {};
  }

  ReadResult read(StationSession& session, StationTable& table) override {
    if (next_ >= profiles_) return {ReadOutcome::endOfFile};
    // Advancing before anything is read means that a profile passed over or failed is not met
    // again by the next call, and that lineNumber() already gives this profile's number, counted
    // from 1.
    const std::size_t profile = next_++;
    // Number and identity are filled in before the position is judged, so the caller can still
    // name a profile that is passed over.
    session.header.number = cycleNumber(profile);
    session.header.levelCount = 0;
    session.identity = identity(profile);
    const std::optional<double> latitude = degrees(latitude_, profile), longitude = degrees(longitude_, profile);
    if (!latitude || !longitude || badFlag(flag(positionFlags_, profile))) {
      return {ReadOutcome::passedOver, ReadProblem::none, lineNumber(), true, Lacking::position};
    }
    session.header.latitude = static_cast<float>(stations::degreesMinutesOf(*latitude));
    session.header.longitude = static_cast<float>(stations::degreesMinutesOf(*longitude));
    std::string names;
    // The modes are fetched once for the whole profile, since each parameter may have its own.
    const std::array<char, kParameters.size()> modes = dataModes(profile);
    for (std::size_t i = 0; i < kParameters.size(); ++i) {
      // A failed read ends in a failure result rather than a skipped parameter, because the
      // buffers would otherwise still hold values of the profile before.
      if (!readParameter(i, profile, modes[i], names)) return failure(ReadProblem::unreadable);
    }
    int count = 0;
    // Levels left out close up: with three levels of which the second is unusable, the first and
    // third are stored as levels 1 and 3 - 1 = 2.
    for (std::size_t k = 0; k < levels_; ++k) {
      if (!usable(k)) continue;
      // Tested only when another usable level turns up, so a profile that exactly fills the table
      // still succeeds and storeLevel never gets a number above maxLevels().
      if (count == table.maxLevels()) return failure(ReadProblem::tooManyLevels);
      ++count;
      table.storeLevel(count, parameters_[0].values[k], parameters_[1].values[k], parameters_[2].values[k]);
    }
    session.header.levelCount = count;
    const ProfileIdentity& identity = session.identity;
    // Each entry in names starts with a blank, so the text after the colon reads like "
    // PRES_ADJUSTED (mode D) TEMP_ADJUSTED (mode D)" and shows which variables the values came
    // from.
    session.source =
        "platform " + (identity.platform.empty() ? "unknown" : identity.platform) + " cycle " +
        std::to_string(session.header.number) + " " + (identity.timeUtc.empty() ? "time unknown" : identity.timeUtc) +
        ":" + names + "; " +
        stations::leftOutLevels(levels_ - static_cast<std::size_t>(count), levels_, "a fill value or QC 3/4/9");
    // A profile without a single usable level is passed over, not treated as an error.
    return {count == 0 ? ReadOutcome::passedOver : ReadOutcome::station};
  }

  bool atEnd() override { return next_ >= profiles_; }
  // Profiles stand in for lines: the number of profiles taken so far, which is also the 1-based
  // number of the latest one.
  long lineNumber() const override { return static_cast<long>(next_); }

 private:
  ReadResult failure(ReadProblem problem) const { return {ReadOutcome::failure, problem, lineNumber(), true}; }

  bool dimension(const char* name, int& id, std::size_t& length) const {
    return nc_.nc_inq_dimid(file_, name, &id) == NC_NOERR && nc_.nc_inq_dimlen(file_, id, &length) == NC_NOERR;
  }

  // A variable of these dimensions (and this type, unless NC_NAT: then
  // any number); -1 when it is missing or of another shape.
  int variable(const std::string& name, std::span<const int> dimensions, nc_type type) const {
    int id = -1, count = 0;
    nc_type found = NC_NAT;
    // The count of dimensions is compared before any dimension id is fetched, and the
    // short-circuit keeps a failed lookup from passing an invalid id on.
    if (nc_.nc_inq_varid(file_, name.c_str(), &id) != NC_NOERR || nc_.nc_inq_varndims(file_, id, &count) != NC_NOERR ||
        count != static_cast<int>(dimensions.size()) || nc_.nc_inq_vartype(file_, id, &found) != NC_NOERR) {
      return -1;
    }
    // NC_VLEN is the first of the user-defined classes, so the comparison keeps those out as well
    // as text.
    const bool number = found != NC_CHAR && found != NC_STRING && found < NC_VLEN;
    if (type == NC_NAT ? !number : found != type) return -1;
    std::array<int, NC_MAX_VAR_DIMS> ids{};
    if (nc_.nc_inq_vardimid(file_, id, ids.data()) != NC_NOERR) return -1;
    // Dimensions are compared by id and in order, so a variable laid out as (N_LEVELS, N_PROF) is
    // refused even if both lengths agree. The start and count arrays of the later reads depend on
    // this order.
    for (std::size_t i = 0; i < dimensions.size(); ++i) {
      if (ids[i] != dimensions[i]) return -1;
    }
    return id;
  }
  int levelVariable(const std::string& name, nc_type type) const {
    const std::array<int, 2> dimensions = {profileDimension_, levelDimension_};
    return variable(name, dimensions, type);
  }
  int profileVariable(const std::string& name, nc_type type) const {
    const std::array<int, 1> dimensions = {profileDimension_};
    return variable(name, dimensions, type);
  }

  // The variable's _FillValue; none when it has no number for one.
  std::optional<double> fillValue(int id) const {
    std::size_t length = 0;
    nc_type type = NC_NAT;
    double fill = 0.0;
    // An attribute of text, or of more than one element, is treated as absent, since it gives no
    // single number to compare with.
    if (nc_.nc_inq_att(file_, id, "_FillValue", &type, &length) != NC_NOERR || length != 1 || type == NC_CHAR ||
        type == NC_STRING || nc_.nc_get_att_double(file_, id, "_FillValue", &fill) != NC_NOERR) {
      return std::nullopt;
    }
    return fill;
  }
  float levelFill(int id) const {
    const std::optional<double> fill = fillValue(id);
    // Converting a double beyond the range of float is undefined, so such a fill value gives way
    // to the library's default. A NaN fill fails the comparison too; NaN data are caught by
    // usable() instead.
    const bool fits = fill && std::fabs(*fill) <= std::numeric_limits<float>::max();
    return fits ? static_cast<float>(*fill) : NC_FILL_FLOAT;
  }
  Coordinate coordinate(const std::string& name, double largest) const {
    Coordinate coordinate{profileVariable(name, NC_NAT), std::nullopt, largest};
    if (coordinate.id >= 0) coordinate.fill = fillValue(coordinate.id);
    return coordinate;
  }

  // The length of the last dimension of a variable of `count` dimensions; none when it has another shape.
  std::optional<std::size_t> lastLength(const char* name, int count, int& lastDimension) const {
    int id = -1, found = 0;
    std::array<int, NC_MAX_VAR_DIMS> ids{};
    std::size_t length = 0;
    if (nc_.nc_inq_varid(file_, name, &id) != NC_NOERR || nc_.nc_inq_varndims(file_, id, &found) != NC_NOERR ||
        found != count || nc_.nc_inq_vardimid(file_, id, ids.data()) != NC_NOERR ||
        nc_.nc_inq_dimlen(file_, ids[static_cast<std::size_t>(count - 1)], &length) != NC_NOERR) {
      return std::nullopt;
    }
    // Written only on success, so the caller's variable keeps its old value when the shape is
    // wrong.
    lastDimension = ids[static_cast<std::size_t>(count - 1)];
    return length;
  }

  // PLATFORM_NUMBER(N_PROF, STRING8), JULD(N_PROF), JULD_QC(N_PROF) and
  // REFERENCE_DATE_TIME(DATE_TIME).
  void openIdentity() {
    int dimension = -1;
    const std::optional<std::size_t> platformLength = lastLength("PLATFORM_NUMBER", 2, dimension);
    // A longer field leaves platform_ at -1, and identity() then gives an empty platform, which
    // read() shows as "unknown".
    if (platformLength && *platformLength <= kLongestPlatform) {
      const std::array<int, 2> shape = {profileDimension_, dimension};
      platform_ = variable("PLATFORM_NUMBER", shape, NC_CHAR);
      platformLength_ = *platformLength;
    }
    juld_ = profileVariable("JULD", NC_NAT);
    if (juld_ >= 0) juldFill_ = fillValue(juld_);
    juldFlags_ = profileVariable("JULD_QC", NC_CHAR);
    int reference = -1;
    if (nc_.nc_inq_varid(file_, "REFERENCE_DATE_TIME", &reference) != NC_NOERR) {
      // The default date is for files without the variable. One that is present but misshapen or
      // unreadable leaves reference_ empty, so times stay unknown instead of being counted from a
      // guessed day.
      reference_ = secondsOfDateTime(kArgoReference);
      return;
    }
    const std::optional<std::size_t> length = lastLength("REFERENCE_DATE_TIME", 1, dimension);
    // An empty optional also compares unequal to the size, so this covers a variable of the wrong
    // shape as well as one that is not 14 characters long.
    if (length != kArgoReference.size()) return;
    const std::array<int, 1> shape = {dimension};
    reference = variable("REFERENCE_DATE_TIME", shape, NC_CHAR);
    std::string digits(*length, ' ');
    const std::size_t start[1] = {0}, count[1] = {*length};
    if (reference >= 0 && nc_.nc_get_vara_text(file_, reference, start, count, digits.data()) == NC_NOERR) {
      reference_ = secondsOfDateTime(digits);
    }
  }

  // A flag of a variable (N_PROF) of QC flags; blank when there is none.
  char flag(int id, std::size_t profile) const {
    const std::size_t index[1] = {profile};
    char flag = ' ';
    // The flag is set to blank again on failure, so the result does not depend on what a failed
    // call left in it.
    if (id < 0 || nc_.nc_get_var1_text(file_, id, index, &flag) != NC_NOERR) flag = ' ';
    return flag;
  }

  // The float and the time of the profile. The time is unknown where JULD
  // is a fill value or flagged 3, 4 or 9, or the reference is no date.
  ProfileIdentity identity(std::size_t profile) const {
    ProfileIdentity identity;
    if (platform_ >= 0 && platformLength_ > 0) {
      std::string text(platformLength_, ' ');
      const std::array<std::size_t, 2> start = {profile, 0}, count = {1, platformLength_};
      if (nc_.nc_get_vara_text(file_, platform_, start.data(), count.data(), text.data()) == NC_NOERR) {
        std::string_view number = trimmed(text);
        // When no character is found the position is npos, and taking the smaller of it and the
        // size keeps remove_prefix within the view. A field "  123456" becomes "123456".
        number.remove_prefix(std::min(number.find_first_not_of(' '), number.size()));
        identity.platform = printable(number);
      }
    }
    const std::size_t index[1] = {profile};
    double days = kJuldFill;
    // Order matters: reference_ is tested before it is dereferenced below, and days is compared
    // only after a successful read. An empty juldFill_ is unequal to any number, so a file without
    // that attribute is checked against kJuldFill alone.
    if (juld_ >= 0 && reference_ && nc_.nc_get_var1_double(file_, juld_, index, &days) == NC_NOERR &&
        days != kJuldFill && days != juldFill_ && !badFlag(flag(juldFlags_, profile))) {
      identity.timeUtc = isoTimeAfter(*reference_, days);
    }
    return identity;
  }

  // A synthetic file gives each parameter a mode of its own.
  void openParameterModes() {
    int parameterDimension = -1, stringDimension = -1;
    // Without this dimension parameterModes_ stays -1 and dataModes() uses the profile's mode for
    // all three parameters.
    if (!dimension("N_PARAM", parameterDimension, parameterCount_)) return;
    const std::array<int, 2> modes = {profileDimension_, parameterDimension};
    parameterModes_ = variable("PARAMETER_DATA_MODE", modes, NC_CHAR);
    const std::optional<std::size_t> nameLength = lastLength("STATION_PARAMETERS", 3, stringDimension);
    if (!nameLength) {
      // Modes are of no use without the names that say which parameter each belongs to, so the two
      // ids are given up together here and below.
      parameterModes_ = -1;
      return;
    }
    nameLength_ = *nameLength;
    // A table of names larger than any float's parameters is no such table.
    if (parameterCount_ > 1000 || nameLength_ > 1000) {
      parameterModes_ = -1;
      return;
    }
    const std::array<int, 3> shape = {profileDimension_, parameterDimension, stringDimension};
    parameterNames_ = variable("STATION_PARAMETERS", shape, NC_CHAR);
    if (parameterNames_ < 0) parameterModes_ = -1;
  }

  // The data mode of each of PRES, TEMP, PSAL in this profile: a synthetic
  // file's own per parameter, else the profile's DATA_MODE, else R.
  std::array<char, kParameters.size()> dataModes(std::size_t profile) const {
    char profileMode = 'R';
    const std::size_t index[1] = {profile};
    if (dataMode_ >= 0 && nc_.nc_get_var1_text(file_, dataMode_, index, &profileMode) != NC_NOERR) profileMode = 'R';
    std::array<char, kParameters.size()> modes;
    modes.fill(profileMode);
    // Zero sizes must stop here, because the loop below takes the address of an element of names.
    if (parameterModes_ < 0 || parameterCount_ == 0 || nameLength_ == 0) return modes;
    // One flat block in which name j starts at j * nameLength_: with names of 16 characters, the
    // third starts at 32. The limits set in openParameterModes() keep it to 1000 * 1000 bytes.
    std::vector<char> names(parameterCount_ * nameLength_);
    std::vector<char> parameterModes(parameterCount_);
    // The two-dimensional mode variable uses only the first two entries of each array, which are
    // the right ones for it: this profile and all its parameters.
    const std::array<std::size_t, 3> start = {profile, 0, 0}, count = {1, parameterCount_, nameLength_};
    if (nc_.nc_get_vara_text(file_, parameterNames_, start.data(), count.data(), names.data()) != NC_NOERR ||
        nc_.nc_get_vara_text(file_, parameterModes_, start.data(), count.data(), parameterModes.data()) != NC_NOERR) {
      return modes;
    }
    for (std::size_t i = 0; i < kParameters.size(); ++i) {
      for (std::size_t j = 0; j < parameterCount_; ++j) {
        if (trimmed(std::string_view(&names[j * nameLength_], nameLength_)) == kParameters[i]) {
          // The first matching name wins. A parameter that is not in the list keeps the profile's
          // mode set above.
          modes[i] = parameterModes[j];
          break;
        }
      }
    }
    return modes;
  }

  // The values and flags of parameter i in this profile, of this data
  // mode; the name used joins `names`.
  bool readParameter(std::size_t i, std::size_t profile, char mode, std::string& names) {
    Parameter& parameter = parameters_[i];
    // All three conditions are needed: the caller did not ask for raw values, the mode is A or D,
    // and the file has the adjusted variable. Otherwise raw values are read, even under mode D.
    const bool adjusted = !raw_ && adjustedMode(mode) && parameter.adjusted >= 0;
    const int values = adjusted ? parameter.adjusted : parameter.raw;
    // Flags and fill value follow the same choice as the values, so adjusted values are never
    // judged by raw flags.
    const int flags = adjusted ? parameter.adjustedFlags : parameter.rawFlags;
    fill_[i] = adjusted ? parameter.adjustedFill : parameter.rawFill;
    names += ' ';
    names += kParameters[i];
    if (adjusted) names += "_ADJUSTED";
    names += " (mode ";
    // A NUL, which an unwritten character may hold, is shown as a blank to keep it out of the
    // source text.
    names += mode == '\0' ? ' ' : mode;
    names += ')';
    // With no levels the buffers are empty and there is nothing to ask the library for.
    if (levels_ == 0) return true;
    const std::array<std::size_t, 2> start = {profile, 0}, count = {1, levels_};
    if (nc_.nc_get_vara_float(file_, values, start.data(), count.data(), parameter.values.data()) != NC_NOERR) {
      return false;
    }
    if (flags < 0) {
      // Blank flags pass badFlag(), so levels without flags are judged by their values alone.
      // Filling also clears what an earlier profile left.
      std::fill(parameter.flags.begin(), parameter.flags.end(), ' ');
      return true;
    }
    return nc_.nc_get_vara_text(file_, flags, start.data(), count.data(), parameter.flags.data()) == NC_NOERR;
  }

  // A level counts only if all three parameters are good there. The fill is compared exactly,
  // which works because both sides are floats.
  bool usable(std::size_t level) const {
    for (std::size_t i = 0; i < kParameters.size(); ++i) {
      const float value = parameters_[i].values[level];
      if (value == fill_[i] || !std::isfinite(value) || badFlag(parameters_[i].flags[level])) return false;
    }
    return true;
  }

  int cycleNumber(std::size_t profile) const {
    const std::size_t index[1] = {profile};
    double cycle = kArgoFill;
    // The bound keeps the conversion to int in range, and a NaN fails it as well. A profile
    // without a usable cycle number gets its place in the file instead: the first profile, index
    // 0, becomes 1.
    const bool known = cycle_ >= 0 && nc_.nc_get_var1_double(file_, cycle_, index, &cycle) == NC_NOERR &&
                       cycle != kArgoFill && std::fabs(cycle) < 1e9;
    return known ? static_cast<int>(cycle) : static_cast<int>(profile) + 1;
  }

  // A coordinate in decimal degrees; none when it is missing, a fill value or beyond its largest.
  std::optional<double> degrees(const Coordinate& coordinate, std::size_t profile) const {
    const std::size_t index[1] = {profile};
    double degrees = kArgoFill;
    // The negated comparison also rejects NaN, which a plain test for being greater than the limit
    // would let through.
    if (coordinate.id < 0 || nc_.nc_get_var1_double(file_, coordinate.id, index, &degrees) != NC_NOERR ||
        degrees == kArgoFill || degrees == coordinate.fill || !(std::fabs(degrees) <= coordinate.largest)) {
      return std::nullopt;
    }
    return degrees;
  }

  const NetcdfLibrary& nc_;
  std::string bytes_;
  bool raw_;
  int file_ = -1;
  int profileDimension_ = -1, levelDimension_ = -1;
  std::size_t profiles_ = 0, levels_ = 0, next_ = 0;
  // Shared by the steps of one read(): readParameter() fills it, usable() judges it and the loop
  // in read() stores from it.
  std::array<Parameter, kParameters.size()> parameters_;
  // The fill value of the variable chosen for the current profile. It is set anew each time, as
  // the next profile may switch between raw and adjusted.
  std::array<float, kParameters.size()> fill_{};
  int cycle_ = -1, positionFlags_ = -1, dataMode_ = -1;
  Coordinate latitude_, longitude_;
  int platform_ = -1, juld_ = -1, juldFlags_ = -1;
  std::size_t platformLength_ = 0;
  std::optional<double> juldFill_;
  std::optional<std::int64_t> reference_;  // of JULD, in seconds since 1970
  int parameterModes_ = -1, parameterNames_ = -1;
  std::size_t parameterCount_ = 0, nameLength_ = 0;
};

}  // namespace

ArgoOpening openArgoReader(std::string bytes, bool raw) {
  // Argo's files are classic netCDF. The HDF5 library beneath netCDF-4 has
  // crashed on damaged files here; a file must not be able to crash the program.
  if (std::string_view(bytes).starts_with(kHdf5Magic)) {
    return {nullptr,
            "a netCDF-4 (HDF5) file: only classic netCDF is read, as Argo writes it (nccopy -k classic converts)"};
  }
  // Runs before the library is even loaded, so bytes with a header found unsound never reach
  // nc_open_mem.
  if (const std::string unsound = classicHeaderProblem(bytes); !unsound.empty()) {
    return {nullptr, "a damaged or truncated netCDF file: " + unsound};
  }
  std::string unloaded;
  const NetcdfLibrary* library = netcdfLibrary(unloaded);
  if (library == nullptr) return {nullptr, std::move(unloaded)};
  auto reader = std::make_unique<ArgoReader>(*library, std::move(bytes), raw);
  std::string problem = reader->open();
  // Returning here destroys the reader, which closes the file if it had been opened.
  if (!problem.empty()) return {nullptr, std::move(problem)};
  // Taken before the return, where the reader is moved from first and could no longer be asked.
  const int levels = reader->levels();
  const int profiles = reader->profiles();
  return {std::move(reader), {}, levels, profiles};
}

// Opens its own copy of the bytes and reads profile after profile, so the same library calls are
// made as in a real pass. A refused file simply ends the run, since openArgoReader reports that
// itself.
std::string argoFaultInChild(const std::string& bytes, bool raw) {
  return faultInChild([&bytes, raw] {
    const ArgoOpening opening = openArgoReader(bytes, raw);
    if (!opening.reader) return;
    StationSession session;
    // At least one level, so that a file with N_LEVELS of 0 still gets a table.
    StationTable table(std::max(opening.levelsPerProfile, 1));
    // Profiles passed over do not stop the loop. With no profiles the first read() gives endOfFile
    // and atEnd() ends it.
    while (opening.reader->read(session, table).outcome != ReadOutcome::failure && !opening.reader->atEnd()) {
    }
  });
}

// HDF5 files count too, although openArgoReader refuses them, so a caller that asks here first can
// still pass on its advice to convert. A head shorter than four bytes matches nothing.
bool isNetcdf(std::string_view head) {
  return head.starts_with(std::string_view("CDF\x01", 4)) || head.starts_with(std::string_view("CDF\x02", 4)) ||
         head.starts_with(std::string_view("CDF\x05", 4)) || head.starts_with(kHdf5Magic);
}

}  // namespace ondrava::formats
