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

// A file that could not be written, with the system's error number of the cause (an errno value), so that a
// caller can tell a file another program holds from a disk that is full.
class FileWriteFailure : public RuntimeFailure {
public:
    FileWriteFailure(const std::string& text, int error) : RuntimeFailure(text), error_(error) {}
    int error() const { return error_; }

private:
    int error_;
};

// The program's end. Raised by End so that nothing after it runs, as the old platform's End did;
// caught only at the event boundary.
struct ProgramEnded {};

} // namespace korvane
