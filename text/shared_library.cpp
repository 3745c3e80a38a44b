/*
 * Wraps dlopen and dlsym, turning a failure into a null pointer and a sentence in problem_.
 */
#include "text/shared_library.hpp"

#include <dlfcn.h>

namespace ondrava::text {

SharedLibrary::SharedLibrary(const char* fileName, std::string what) : what_(std::move(what)) {
  handle_ = ::dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* why = ::dlerror();
    problem_ = what_ + " cannot be loaded (" + (why ? why : fileName) + ")";
  }
}

void* SharedLibrary::symbol(const char* name) {
  // Leaves the loading problem in place instead of reporting a missing function.
  if (handle_ == nullptr) return nullptr;
  void* found = ::dlsym(handle_, name);
  if (found == nullptr) problem_ = what_ + " lacks " + name;
  return found;
}

}  // namespace ondrava::text
