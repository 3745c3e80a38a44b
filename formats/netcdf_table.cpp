/*
 * Gathers stations and levels in memory and writes them in one go as a netCDF file. open() stages
 * a file beside the path, then source(), station() and level() fill profiles_ and the flat
 * levels_, and write() defines dimensions and variables, puts the data and renames the file. The
 * order of the columns ties the steps together: values are stored in it, variables are defined in
 * it, and write() finds a value by its place in it.
 */
#include "formats/netcdf_table.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>

#include "formats/argo_time.hpp"
#include "formats/netcdf_library.hpp"

namespace ondrava::formats {
namespace {

using stations::TableColumn;

// What a column is called in the file and what CF says of it; no standard
// name where the standard name table has none for it.
struct ColumnMeaning {
  // The key meaningOf() searches by; the other fields go to the file, where an empty one gives no
  // attribute.
  std::string_view csvName;
  std::string_view variable;
  std::string_view units;
  std::string_view longName;
  std::string_view standardName;
};

// The size must follow the number of rows: one row too many does not compile, one too few leaves
// an entry of empty names at the end.
constexpr std::array<ColumnMeaning, 29> kMeanings = {{
    {"pressure_dbar", "pressure", "dbar", "sea water pressure", "sea_water_pressure"},
    {"depth_m", "depth", "m", "depth", "depth"},
    {"temperature_C", "temperature", "degree_Celsius", "in-situ temperature", "sea_water_temperature"},
    {"salinity_psu", "salinity", "1", "practical salinity", "sea_water_practical_salinity"},
    {"potential_temperature_C", "potential_temperature", "degree_Celsius", "potential temperature referred to 0 dbar",
     "sea_water_potential_temperature"},
    {"potential_density_anomaly_kg_m3", "sigma_theta", "kg m-3", "potential density minus 1000 kg m-3",
     "sea_water_sigma_theta"},
    {"density_anomaly_kg_m3", "density_anomaly", "kg m-3", "in-situ density minus 1000 kg m-3", ""},
    {"conventional_specific_volume_1e-6_m3_kg", "conventional_specific_volume", "1e-6 m3 kg-1",
     "conventional specific volume", ""},
    {"specific_volume_anomaly_m3_kg", "specific_volume_anomaly", "m3 kg-1", "specific volume anomaly", ""},
    {"sound_speed_m_s", "sound_speed", "m s-1", "speed of sound", "speed_of_sound_in_sea_water"},
    {"heat_capacity_J_kg_C", "heat_capacity", "J kg-1 K-1", "specific heat capacity at constant pressure", ""},
    {"stability_1_m", "stability", "m-1", "static stability", ""},
    {"stability_thermal_1_m", "stability_thermal", "m-1", "thermal part of the static stability", ""},
    {"stability_saline_1_m", "stability_saline", "m-1", "saline part of the static stability", ""},
    {"stability_adiabatic_1_m", "stability_adiabatic", "m-1", "adiabatic part of the static stability", ""},
    {"density_number", "density_number", "1", "density ratio of the thermal and saline parts", ""},
    {"brunt_vaisala_frequency_cph", "brunt_vaisala_frequency", "h-1", "Brunt-Vaisala frequency, cycles per hour", ""},
    {"potential_vorticity_1e-11_1_m_s", "potential_vorticity", "1e-11 m-1 s-1", "potential vorticity", ""},
    {"dynamic_depth_anomaly_m2_s2", "dynamic_depth_anomaly", "m2 s-2", "dynamic depth anomaly", ""},
    {"potential_energy_anomaly_J_m2", "potential_energy_anomaly", "J m-2", "potential energy anomaly", ""},
    {"cooling_C", "cooling", "K", "cooling of the layer above the level", ""},
    {"cooling_heat_J_m2", "cooling_heat", "J m-2", "heat given off by the cooling", ""},
    {"salinisation_psu", "salinisation", "1", "salinisation by ice formed", ""},
    {"ice_thickness_m", "ice_thickness", "m", "thickness of the ice formed", ""},
    {"ice_heat_J_m2", "ice_heat", "J m-2", "heat given off by the ice formed", ""},
    {"total_heat_J_m2", "total_heat", "J m-2", "heat given off in all", ""},
    {"convection_depth_m", "convection_depth", "m", "depth of the winter convection", ""},
    {"freezing_index_J_m2", "freezing_index", "J m-2", "heat given off down to the convection depth", ""},
    {"freezing_temperature_C", "freezing_temperature", "degree_Celsius", "freezing temperature at the surface", ""},
}};

// A column without an entry is still written: its own name serves as variable and long name, and
// it has no units.
ColumnMeaning meaningOf(const TableColumn& column) {
  const auto* known = std::ranges::find(kMeanings, column.name, &ColumnMeaning::csvName);
  if (known != kMeanings.end()) return *known;
  return {column.name, column.name, "", column.name, ""};
}

// A column a station has one value of, repeated on its every level.
bool ofTheStation(const TableColumn& column) { return column.field.empty(); }

// Seconds since 1970 of an ISO 8601 time ("2020-01-01T12:00:00Z").
double secondsOfIsoTime(std::string_view iso) {
  // Dropping all but the digits turns "2020-01-01T12:00:00Z" into 20200101120000, the form
  // secondsOfDateTime() takes; the result is 1577880000.
  std::string digits;
  for (const char c : iso) {
    if (c >= '0' && c <= '9') digits += c;
  }
  const std::optional<std::int64_t> seconds = secondsOfDateTime(digits);
  // A time that gives no seconds becomes the value write() declares as _FillValue of the time
  // variable, so readers see it as absent.
  return seconds ? static_cast<double>(*seconds) : NC_FILL_DOUBLE;
}

// The calls of one file's writing, which stop at the first failure.
class Writer {
 public:
  explicit Writer(const NetcdfLibrary& nc) : nc_(nc) {}
  int status = NC_NOERR;
  int id = -1;

  void check(int result) {
    // Calls after a failure still run, perhaps with an id of -1, and fail in turn; keeping the
    // first status makes write() report the cause and not its consequences.
    if (status == NC_NOERR) status = result;
  }
  int dimension(const char* name, std::size_t length) {
    int dim = -1;
    check(nc_.nc_def_dim(id, name, length, &dim));
    return dim;
  }
  int variable(std::string_view name, nc_type type, std::initializer_list<int> dims) {
    int var = -1;
    const std::vector<int> ids(dims);
    // The copy into a string gives the C function the terminating null that a string_view does not
    // promise.
    check(nc_.nc_def_var(id, std::string(name).c_str(), type, static_cast<int>(ids.size()), ids.data(), &var));
    return var;
  }
  void text(int var, const char* name, std::string_view value) {
    // Skipping empty values lets callers pass every attribute of a meaning without testing which
    // of them it has.
    if (!value.empty()) check(nc_.nc_put_att_text(id, var, name, value.size(), value.data()));
  }
  // The fill value is the one level() stores for absent values. It has to be declared while the
  // variable is being defined, before data are put.
  int measured(std::string_view name, int dim, const ColumnMeaning& meaning, std::string_view scale) {
    const int var = variable(name, NC_FLOAT, {dim});
    const float fill = NC_FILL_FLOAT;
    check(nc_.nc_put_att_float(id, var, "_FillValue", NC_FLOAT, 1, &fill));
    text(var, "units", meaning.units);
    text(var, "long_name", meaning.longName);
    text(var, "standard_name", meaning.standardName);
    text(var, "comment", scale);
    return var;
  }

 private:
  const NetcdfLibrary& nc_;
};

// The library returns a positive errno for failures of the system and negative codes for its own,
// so EACCES passes through unchanged while NC_EBADID becomes EIO.
int errnoOf(int status) { return status > 0 ? status : EIO; }

}  // namespace

// columns_ is a span, so the storage behind shape.columns must outlive the table.
NetcdfTable::NetcdfTable(const stations::TableShape& shape, const stations::TableNotes& notes)
    : columns_(shape.columns), notes_(notes) {}

int NetcdfTable::open(const std::string& path) {
  std::string problem;
  // Asked first, so that nothing is created when the library cannot be loaded; the reason in
  // `problem` is dropped in favour of the errno.
  if (netcdfLibrary(problem) == nullptr) return ENOSYS;
  // The finished file is renamed over the path: a device or a pipe there
  // would be replaced, not written to.
  struct stat existing {};
  // A path that does not exist makes stat() fail and is accepted.
  if (::stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) return ENOTSUP;
  int fd = -1;
  if (const int error = staged_.create(path, fd)) return error;
  ::close(fd);  // the library opens the file by its name
  return 0;
}

// The identity holds for the stations that follow until the next call, and each of them takes a
// copy.
bool NetcdfTable::source(std::string_view, const stations::ProfileIdentity& identity) {
  identity_ = identity;
  return true;
}

// The values are ignored here: the columns of the station are taken from its first level. Rows
// start at 0 and are counted by level().
bool NetcdfTable::station(const stations::StationHeader& header, std::span<const double>) {
  profiles_.push_back({header.number,
                       stations::decimalPosition(header.latitude),
                       stations::decimalPosition(header.longitude),
                       identity_,
                       0,
                       {}});
  return true;
}

bool NetcdfTable::level(std::span<const double> levelValues) {
  // A level before any station has no profile to belong to and is dropped.
  if (profiles_.empty()) return true;
  const std::span<const double> values = stations::onInputScale(levelValues, columns_, notes_, buffer_);
  Profile& profile = profiles_.back();
  // The test sees the count before it is raised: 0 on the first level, which alone fills the
  // summary; the repeats on later levels are ignored.
  const bool first = profile.rows++ == 0;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    // A row shorter than the columns is padded with the fill value, so each level adds the same
    // number of floats to levels_. write() computes its indices from that.
    const auto value = i < values.size() ? static_cast<float>(values[i]) : NC_FILL_FLOAT;
    // NaN and the column's own mark for a value not computed both become the one fill value the
    // file declares.
    const float stored = std::isnan(value) || value == columns_[i].notComputed ? NC_FILL_FLOAT : value;
    if (!ofTheStation(columns_[i])) {
      levels_.push_back(stored);
    } else if (first) {
      profile.summary.push_back(stored);
    }
  }
  return true;
}

int NetcdfTable::write() {
  std::string problem;
  const NetcdfLibrary* const nc = netcdfLibrary(problem);
  // The partial path is empty before a successful open() and again after the rename, so a second
  // write() ends here.
  if (nc == nullptr || staged_.partialPath().empty()) return ENOSYS;
  Writer w(*nc);
  // The staged file already exists since open(), hence NC_CLOBBER.
  w.check(nc->nc_create(staged_.partialPath().c_str(), NC_NETCDF4 | NC_CLOBBER, &w.id));
  const std::size_t count = profiles_.size();
  std::size_t rows = 0;
  // Starts at 1 because a dimension of length 0 means NC_UNLIMITED to the library; with no
  // platform names at all the platform variable is one character wide.
  std::size_t nameLength = 1;
  for (const Profile& p : profiles_) {
    rows += static_cast<std::size_t>(p.rows);
    nameLength = std::max(nameLength, p.identity.platform.size());
  }
  // By the same rule a table without stations gets both dimensions as unlimited ones that hold
  // nothing.
  const int profileDim = w.dimension("profile", count);
  const int obsDim = w.dimension("obs", rows);
  w.text(NC_GLOBAL, "Conventions", "CF-1.8");
  w.text(NC_GLOBAL, "featureType", "profile");

  const int stationVar = w.variable("station", NC_INT, {profileDim});
  w.text(stationVar, "cf_role", "profile_id");
  w.text(stationVar, "long_name", "station number");
  const int latitudeVar = w.variable("latitude", NC_FLOAT, {profileDim});
  w.text(latitudeVar, "standard_name", "latitude");
  w.text(latitudeVar, "units", "degrees_north");
  const int longitudeVar = w.variable("longitude", NC_FLOAT, {profileDim});
  w.text(longitudeVar, "standard_name", "longitude");
  w.text(longitudeVar, "units", "degrees_east");
  int timeVar = -1, platformVar = -1;
  // Time and platform exist only when the notes ask for the identity; the same test guards the
  // writing of their data below.
  if (notes_.identity) {
    timeVar = w.variable("time", NC_DOUBLE, {profileDim});
    w.text(timeVar, "standard_name", "time");
    w.text(timeVar, "units", "seconds since 1970-01-01 00:00:00");
    const double fill = NC_FILL_DOUBLE;
    w.check(nc->nc_put_att_double(w.id, timeVar, "_FillValue", NC_DOUBLE, 1, &fill));
    const int lengthDim = w.dimension("platform_length", nameLength);
    platformVar = w.variable("platform", NC_CHAR, {profileDim, lengthDim});
    w.text(platformVar, "long_name", "platform number");
  }
  const int rowSizeVar = w.variable("row_size", NC_INT, {profileDim});
  w.text(rowSizeVar, "long_name", "number of levels of the profile");
  // Names the dimension that row_size counts along. With sizes 3 and 2 the first profile has obs 0
  // to 2 and the second obs 3 and 4.
  w.text(rowSizeVar, "sample_dimension", "obs");

  const std::string_view scale = notes_.scale == stations::TemperatureScale::its90 ? "ITS-90" : "IPTS-68";
  std::vector<int> levelVars, stationVars;
  for (const TableColumn& column : columns_) {
    const ColumnMeaning meaning = meaningOf(column);
    // Only columns that depend on a temperature scale carry its name as a comment.
    const std::string_view comment = column.temperature != stations::TemperatureKind::none ? scale : "";
    // Both lists grow in the order in which level() filled summary and levels_, so position c in a
    // list is position c in the stored values.
    if (ofTheStation(column)) {
      stationVars.push_back(w.measured(meaning.variable, profileDim, meaning, comment));
    } else {
      levelVars.push_back(w.measured(meaning.variable, obsDim, meaning, comment));
    }
  }
  // Definitions end here; from now on only data are put.
  w.check(nc->nc_enddef(w.id));

  // Each buffer serves several variables in turn, which works because a put has finished with the
  // data before the next transform overwrites them.
  std::vector<int> ints(count);
  std::vector<float> floats(count);
  std::ranges::transform(profiles_, ints.begin(), &Profile::number);
  w.check(nc->nc_put_var_int(w.id, stationVar, ints.data()));
  std::ranges::transform(profiles_, ints.begin(), &Profile::rows);
  w.check(nc->nc_put_var_int(w.id, rowSizeVar, ints.data()));
  std::ranges::transform(profiles_, floats.begin(), &Profile::latitude);
  w.check(nc->nc_put_var_float(w.id, latitudeVar, floats.data()));
  std::ranges::transform(profiles_, floats.begin(), &Profile::longitude);
  w.check(nc->nc_put_var_float(w.id, longitudeVar, floats.data()));
  if (notes_.identity) {
    std::vector<double> times(count);
    std::ranges::transform(profiles_, times.begin(),
                           [](const Profile& p) { return secondsOfIsoTime(p.identity.timeUtc); });
    w.check(nc->nc_put_var_double(w.id, timeVar, times.data()));
    std::string platforms(count * nameLength, '\0');
    // Names lie in slots of nameLength characters without a terminator; a name shorter than the
    // longest keeps the zero bytes of its slot as padding.
    for (std::size_t i = 0; i < count; ++i) profiles_[i].identity.platform.copy(&platforms[i * nameLength], nameLength);
    w.check(nc->nc_put_var_text(w.id, platformVar, platforms.data()));
  }
  for (std::size_t c = 0; c < stationVars.size(); ++c) {
    // A station without levels has an empty summary and gets the fill value.
    std::ranges::transform(profiles_, floats.begin(),
                           [c](const Profile& p) { return c < p.summary.size() ? p.summary[c] : NC_FILL_FLOAT; });
    w.check(nc->nc_put_var_float(w.id, stationVars[c], floats.data()));
  }
  std::vector<float> column(rows);
  for (std::size_t c = 0; c < levelVars.size(); ++c) {
    // Picks one column out of the rows: with 3 level columns, column 1 of row 2 is at 2 * 3 + 1 =
    // 7.
    for (std::size_t r = 0; r < rows; ++r) column[r] = levels_[r * levelVars.size() + c];
    w.check(nc->nc_put_var_float(w.id, levelVars[c], column.data()));
  }
  // Closing comes before the rename because it writes out what the library still holds, so its
  // failure counts too. The id is tested because a failed create may leave none to close.
  if (w.id >= 0) w.check(nc->nc_close(w.id));
  if (w.status != NC_NOERR) return errnoOf(w.status);
  return staged_.finish();
}

}  // namespace ondrava::formats
