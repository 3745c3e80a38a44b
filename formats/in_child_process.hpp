#pragma once

#include <functional>
#include <string>

namespace ondrava::formats {

// Runs `work` in a child process made by fork, so that a fault inside it
// (a signal, a sanitizer's report) ends the child and not this process;
// nothing it does reaches this one. What ended the child otherwise: empty
// when `work` returned, else its signal or its exit status. Empty too when
// no child can be made: the caller goes on as it would without one.
std::string faultInChild(const std::function<void()>& work);

}  // namespace ondrava::formats
