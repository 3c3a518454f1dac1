#pragma once
#include <stdexcept>
#include <string>

namespace korvane {

// A failure that no rule traps: a missing file, table or field, an unwritable output.
// It travels to the event boundary, where it is shown once as a critical message.
class RuntimeFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The program's end. Raised by End so that nothing after it runs, as the old platform's End did;
// caught only at the event boundary.
struct ProgramEnded {};

} // namespace korvane
