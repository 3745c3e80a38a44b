#pragma once

#include <plplot.h>

#include <string>

namespace ondrava::plots {

// The functions of PLplot the plots call. The library is loaded on the
// first plot: linked into the program, it and the Cairo, Pango and font
// libraries behind it would cost every start of every command.
struct PlplotLibrary {
  decltype(&::c_plsdev) plsdev;
  decltype(&::c_plsfnam) plsfnam;
  decltype(&::c_plspage) plspage;
  decltype(&::c_plscolbg) plscolbg;
  decltype(&::c_plscol0) plscol0;
  decltype(&::c_plinit) plinit;
  decltype(&::c_plend) plend;
  decltype(&::c_pladv) pladv;
  decltype(&::c_plvpor) plvpor;
  decltype(&::c_plwind) plwind;
  decltype(&::c_plbox) plbox;
  decltype(&::c_plmtex) plmtex;
  decltype(&::c_plptex) plptex;
  decltype(&::c_plline) plline;
  decltype(&::c_plstring) plstring;
  decltype(&::c_plcol0) plcol0;
  decltype(&::c_plwidth) plwidth;
  decltype(&::c_plschr) plschr;
  decltype(&::c_plslabelfunc) plslabelfunc;
  decltype(&::c_pllegend) pllegend;
};

// The library, loaded once; null when it cannot be, with the reason in
// `problem`.
const PlplotLibrary* plplotLibrary(std::string& problem);

}  // namespace ondrava::plots
