#pragma once

#include <netcdf.h>
#include <netcdf_mem.h>

#include <string>

namespace ondrava::formats {

// The functions of the netCDF library the Argo reader calls. The library is
// loaded when the first Argo file is read: linked into the program, it and
// the forty-odd libraries it needs cost every start some 15 ms, which an
// archive of a million small files pays a million times.
struct NetcdfLibrary {
  decltype(&::nc_open_mem) nc_open_mem;
  decltype(&::nc_close) nc_close;
  decltype(&::nc_strerror) nc_strerror;
  decltype(&::nc_inq_dimid) nc_inq_dimid;
  decltype(&::nc_inq_dimlen) nc_inq_dimlen;
  decltype(&::nc_inq_varid) nc_inq_varid;
  decltype(&::nc_inq_varndims) nc_inq_varndims;
  decltype(&::nc_inq_vartype) nc_inq_vartype;
  decltype(&::nc_inq_vardimid) nc_inq_vardimid;
  decltype(&::nc_inq_att) nc_inq_att;
  decltype(&::nc_get_att_float) nc_get_att_float;
  decltype(&::nc_get_att_double) nc_get_att_double;
  decltype(&::nc_get_vara_text) nc_get_vara_text;
  decltype(&::nc_get_vara_float) nc_get_vara_float;
  decltype(&::nc_get_var1_text) nc_get_var1_text;
  decltype(&::nc_get_var1_double) nc_get_var1_double;
};

// The library, loaded once; null when it cannot be, with the reason in
// `problem`.
const NetcdfLibrary* netcdfLibrary(std::string& problem);

}  // namespace ondrava::formats
