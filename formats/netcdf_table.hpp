#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stations/table_lines.hpp"
#include "text/staged_file.hpp"

namespace ondrava::formats {

// A table as a CF-1.8 netCDF file of profiles in the contiguous ragged
// array form: a station is a profile, its levels follow one another along
// the obs dimension and row_size counts them. Columns a station has one
// value of (the convection summary) are variables of the profile. The rows
// are kept until write(), which needs them all for the dimensions.
class NetcdfTable final : public stations::TableLines {
 public:
  explicit NetcdfTable(const stations::TableShape& shape, const stations::TableNotes& notes = {});
  NetcdfTable(const NetcdfTable&) = delete;
  NetcdfTable& operator=(const NetcdfTable&) = delete;

  // Makes the file beside `path` that write() fills, so that a folder that
  // cannot take it is known before the stations are read. 0 or the errno
  // of the failure (ENOSYS without the netCDF library, ENOTSUP where the
  // path is there and not a file, such as a device).
  int open(const std::string& path);

  bool station(const stations::StationHeader& header, std::span<const double> values) override;
  bool level(std::span<const double> values) override;
  bool text(std::string_view) override { return true; }
  bool source(std::string_view note, const stations::ProfileIdentity& identity) override;

  // Writes the file beside the path and renames it to the path when
  // complete; on failure nothing is left under either name (the file
  // beside goes with the table). 0 or the errno of the failure (EIO for the
  // library's own).
  int write();

  // The file beside the path until write() renames it, empty then.
  const std::string& partialPath() const { return staged_.partialPath(); }

 private:
  struct Profile {
    int number = 0;
    float latitude = 0.0f;
    float longitude = 0.0f;
    stations::ProfileIdentity identity;
    int rows = 0;
    std::vector<float> summary;  // the values of the columns of the station
  };

  std::span<const stations::TableColumn> columns_;
  stations::TableNotes notes_;
  std::vector<Profile> profiles_;
  stations::ProfileIdentity identity_;  // of the next station
  std::vector<float> levels_;           // the columns of the levels, row after row
  std::vector<double> buffer_;
  text::StagedFile staged_;
};

}  // namespace ondrava::formats
