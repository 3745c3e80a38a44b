#include "formats/netcdf_library.hpp"

#include <dlfcn.h>

namespace ondrava::formats {
namespace {

struct Loaded {
  NetcdfLibrary functions{};
  std::string problem;
  bool ok = false;
};

template <typename Function>
bool bind(void* handle, const char* name, Function& function, std::string& problem) {
  function = reinterpret_cast<Function>(::dlsym(handle, name));
  if (function == nullptr) problem = std::string("the netCDF library lacks ") + name;
  return function != nullptr;
}

Loaded load() {
  Loaded loaded;
  // The library of the build (its file name with the major version), found
  // along the system's library path as a linked one would be.
  void* handle = ::dlopen(ONDRAVA_NETCDF_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = ::dlerror();
    loaded.problem = std::string("the netCDF library cannot be loaded (") + (why ? why : ONDRAVA_NETCDF_LIBRARY) + ")";
    return loaded;
  }
  NetcdfLibrary& f = loaded.functions;
  std::string& problem = loaded.problem;
  loaded.ok =
      bind(handle, "nc_open_mem", f.nc_open_mem, problem) && bind(handle, "nc_close", f.nc_close, problem) &&
      bind(handle, "nc_strerror", f.nc_strerror, problem) && bind(handle, "nc_inq_dimid", f.nc_inq_dimid, problem) &&
      bind(handle, "nc_inq_dimlen", f.nc_inq_dimlen, problem) &&
      bind(handle, "nc_inq_varid", f.nc_inq_varid, problem) &&
      bind(handle, "nc_inq_varndims", f.nc_inq_varndims, problem) &&
      bind(handle, "nc_inq_vartype", f.nc_inq_vartype, problem) &&
      bind(handle, "nc_inq_vardimid", f.nc_inq_vardimid, problem) &&
      bind(handle, "nc_inq_att", f.nc_inq_att, problem) &&
      bind(handle, "nc_get_att_float", f.nc_get_att_float, problem) &&
      bind(handle, "nc_get_att_double", f.nc_get_att_double, problem) &&
      bind(handle, "nc_get_vara_text", f.nc_get_vara_text, problem) &&
      bind(handle, "nc_get_vara_float", f.nc_get_vara_float, problem) &&
      bind(handle, "nc_get_var1_text", f.nc_get_var1_text, problem) &&
      bind(handle, "nc_get_var1_double", f.nc_get_var1_double, problem) &&
      bind(handle, "nc_get_att_text", f.nc_get_att_text, problem) &&
      bind(handle, "nc_inq_attlen", f.nc_inq_attlen, problem) && bind(handle, "nc_create", f.nc_create, problem) &&
      bind(handle, "nc_def_dim", f.nc_def_dim, problem) && bind(handle, "nc_def_var", f.nc_def_var, problem) &&
      bind(handle, "nc_put_att_text", f.nc_put_att_text, problem) &&
      bind(handle, "nc_put_att_float", f.nc_put_att_float, problem) &&
      bind(handle, "nc_put_att_double", f.nc_put_att_double, problem) &&
      bind(handle, "nc_enddef", f.nc_enddef, problem) &&
      bind(handle, "nc_put_var_float", f.nc_put_var_float, problem) &&
      bind(handle, "nc_put_var_double", f.nc_put_var_double, problem) &&
      bind(handle, "nc_put_var_int", f.nc_put_var_int, problem) &&
      bind(handle, "nc_put_var_text", f.nc_put_var_text, problem);
  return loaded;
}

}  // namespace

const NetcdfLibrary* netcdfLibrary(std::string& problem) {
  static const Loaded loaded = load();
  if (!loaded.ok) {
    problem = loaded.problem;
    return nullptr;
  }
  return &loaded.functions;
}

}  // namespace ondrava::formats
