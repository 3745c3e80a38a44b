/*
 * Fills a struct of function pointers from a netCDF library opened while the program runs, so that
 * callers reach the library through the struct instead of being linked to it. The one entry point
 * passes text::functionsOf the library's name, a build-time macro, and the function that binds the
 * symbols.
 */
#include "formats/netcdf_library.hpp"

#include "text/shared_library.hpp"

namespace ondrava::formats {
namespace {

// Each symbol goes into the field of the same name, and the && chain stops at the first that
// fails. True therefore means that the whole chain is bound; after false the later fields are
// untouched and must not be called. A field added to NetcdfLibrary needs its own bind here.
bool bindAll(text::SharedLibrary& library, NetcdfLibrary& f) {
  return library.bind("nc_open_mem", f.nc_open_mem) && library.bind("nc_close", f.nc_close) &&
         library.bind("nc_strerror", f.nc_strerror) && library.bind("nc_inq_dimid", f.nc_inq_dimid) &&
         library.bind("nc_inq_dimlen", f.nc_inq_dimlen) && library.bind("nc_inq_varid", f.nc_inq_varid) &&
         library.bind("nc_inq_varndims", f.nc_inq_varndims) && library.bind("nc_inq_vartype", f.nc_inq_vartype) &&
         library.bind("nc_inq_vardimid", f.nc_inq_vardimid) && library.bind("nc_inq_att", f.nc_inq_att) &&
         library.bind("nc_get_att_float", f.nc_get_att_float) &&
         library.bind("nc_get_att_double", f.nc_get_att_double) &&
         library.bind("nc_get_vara_text", f.nc_get_vara_text) &&
         library.bind("nc_get_vara_float", f.nc_get_vara_float) &&
         library.bind("nc_get_var1_text", f.nc_get_var1_text) &&
         library.bind("nc_get_var1_double", f.nc_get_var1_double) &&
         library.bind("nc_get_att_text", f.nc_get_att_text) && library.bind("nc_inq_attlen", f.nc_inq_attlen) &&
         library.bind("nc_create", f.nc_create) && library.bind("nc_def_dim", f.nc_def_dim) &&
         library.bind("nc_def_var", f.nc_def_var) && library.bind("nc_put_att_text", f.nc_put_att_text) &&
         library.bind("nc_put_att_float", f.nc_put_att_float) &&
         library.bind("nc_put_att_double", f.nc_put_att_double) && library.bind("nc_enddef", f.nc_enddef) &&
         library.bind("nc_put_var_float", f.nc_put_var_float) &&
         library.bind("nc_put_var_double", f.nc_put_var_double) && library.bind("nc_put_var_int", f.nc_put_var_int) &&
         library.bind("nc_put_var_text", f.nc_put_var_text);
}

}  // namespace

// Callers test for null before calling through the result.
const NetcdfLibrary* netcdfLibrary(std::string& problem) {
  return text::functionsOf<NetcdfLibrary>(ONDRAVA_NETCDF_LIBRARY, "the netCDF library", bindAll, problem);
}

}  // namespace ondrava::formats
