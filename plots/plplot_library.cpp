/*
 * Fills the table of PLplot function pointers by looking each one up by name in the shared
 * library, so that the plots call through the table and need no link to PLplot.
 */
#include "plots/plplot_library.hpp"

#include "text/shared_library.hpp"

namespace ondrava::plots {
namespace {

// The chain stops at the first name that fails to bind and returns false, leaving the later
// pointers unbound. A function added to PlplotLibrary needs its own bind here.
bool bindAll(text::SharedLibrary& library, PlplotLibrary& f) {
  return library.bind("c_plsdev", f.plsdev) && library.bind("c_plsfnam", f.plsfnam) &&
         library.bind("c_plspage", f.plspage) && library.bind("c_plscolbg", f.plscolbg) &&
         library.bind("c_plscol0", f.plscol0) && library.bind("c_plinit", f.plinit) &&
         library.bind("c_plend", f.plend) && library.bind("c_pladv", f.pladv) && library.bind("c_plvpor", f.plvpor) &&
         library.bind("c_plwind", f.plwind) && library.bind("c_plbox", f.plbox) && library.bind("c_plmtex", f.plmtex) &&
         library.bind("c_plptex", f.plptex) && library.bind("c_plline", f.plline) &&
         library.bind("c_plstring", f.plstring) && library.bind("c_plcol0", f.plcol0) &&
         library.bind("c_plwidth", f.plwidth) && library.bind("c_plschr", f.plschr) &&
         library.bind("c_plslabelfunc", f.plslabelfunc) && library.bind("c_pllegend", f.pllegend);
}

}  // namespace

const PlplotLibrary* plplotLibrary(std::string& problem) {
  return text::functionsOf<PlplotLibrary>(ONDRAVA_PLPLOT_LIBRARY, "the PLplot library", bindAll, problem);
}

}  // namespace ondrava::plots
