#pragma once
// Errors of the resource kit. They are raised inside a request's answer
// handling; the scheduler catches and logs them, and the step that raised
// them stops there (its own completion callback does not run).

#include <stdexcept>
#include <string>

namespace qv::game::Resvane {

// A version list that cannot be parsed: names the list and the line.
class ResFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A version list or cache file that cannot be written.
class ResFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace qv::game::Resvane
