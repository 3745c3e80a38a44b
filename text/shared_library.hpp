#pragma once

#include <string>

namespace ondrava::text {

// A library loaded while the program runs, by the file name dlopen finds
// along the system's library path, and its functions bound by name. It
// stays loaded for the rest of the run.
class SharedLibrary {
 public:
  // `what` names the library in the problems ("the netCDF library").
  SharedLibrary(const char* fileName, std::string what);

  // Binds a function; false, with the problem kept, when the library is
  // not loaded or lacks it.
  template <typename Function>
  bool bind(const char* name, Function& function) {
    function = reinterpret_cast<Function>(symbol(name));
    return function != nullptr;
  }

  // Why the library or the last function could not be had.
  const std::string& problem() const { return problem_; }

 private:
  void* symbol(const char* name);

  void* handle_ = nullptr;
  std::string what_;
  std::string problem_;
};

// The functions of a library, bound by `bindAll` the first time they are
// asked for; null, with the problem, when the library or one of them is
// missing. One set of Functions per library.
template <typename Functions>
const Functions* functionsOf(const char* fileName, const char* what, bool (*bindAll)(SharedLibrary&, Functions&),
                             std::string& problem) {
  struct Bound {
    Functions functions{};
    std::string problem;
    bool ok = false;
  };
  static const Bound bound = [&] {
    Bound loaded;
    SharedLibrary library(fileName, what);
    loaded.ok = bindAll(library, loaded.functions);
    loaded.problem = library.problem();
    return loaded;
  }();
  if (!bound.ok) {
    problem = bound.problem;
    return nullptr;
  }
  return &bound.functions;
}

}  // namespace ondrava::text
