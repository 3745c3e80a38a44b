#pragma once

#include <netcdf.h>
#include <netcdf_mem.h>

#include <string>

namespace ondrava::formats {

// The functions of the netCDF library the Argo reader and the netCDF table
// call. The library is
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
  decltype(&::nc_get_att_text) nc_get_att_text;
  decltype(&::nc_inq_attlen) nc_inq_attlen;
  decltype(&::nc_create) nc_create;
  decltype(&::nc_def_dim) nc_def_dim;
  decltype(&::nc_def_var) nc_def_var;
  decltype(&::nc_put_att_text) nc_put_att_text;
  decltype(&::nc_put_att_float) nc_put_att_float;
  decltype(&::nc_put_att_double) nc_put_att_double;
  decltype(&::nc_enddef) nc_enddef;
  decltype(&::nc_put_var_float) nc_put_var_float;
  decltype(&::nc_put_var_double) nc_put_var_double;
  decltype(&::nc_put_var_int) nc_put_var_int;
  decltype(&::nc_put_var_text) nc_put_var_text;
};

// The library, loaded once; null when it cannot be, with the reason in
// `problem`.
const NetcdfLibrary* netcdfLibrary(std::string& problem);

}  // namespace ondrava::formats
