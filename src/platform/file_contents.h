#pragma once
#include <filesystem>
#include <string>

namespace korvane {

// The whole content of a file the program reads (a job file, the conditions of use, the notes file, a
// picture), or why there is none. Only a regular file is read: a folder, a named pipe or a device at the
// path is refused as a file that cannot be opened, without waiting on it, so nothing outside can hold the
// program up. A read that fails halfway (a failing stick, a share gone) is a failure too, never a file
// cut short in silence.
struct FileContents {
    enum class Failure { None, CannotOpen, CannotRead };
    Failure failure = Failure::None;
    std::string bytes;
    bool ok() const { return failure == Failure::None; }
};
FileContents ReadRegularFile(const std::filesystem::path& file);

} // namespace korvane
