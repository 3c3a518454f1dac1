#pragma once
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <sys/types.h>

namespace korvane {

// The whole content of a file the program reads (a job file, the conditions of use, the notes file, a
// picture), or why there is none. Only a regular file is read: a folder, a named pipe or a device at the
// path is refused without waiting on it, so nothing outside can hold the program up. A file larger than the
// reader's limit is refused before a byte is read, and memory grows with what is read, never by the size a
// file claims. A read that fails halfway (a failing stick, a share gone) is a failure too, never a file cut
// short in silence.
struct FileContents {
    enum class Failure {
        None,
        CannotOpen, // there is no such file, or it may not be read: `error` says which
        Folder,
        NotAFile, // a named pipe, a device or a socket
        TooLarge,
        CannotRead,
    };
    Failure failure = Failure::None;
    int error = 0; // the system's error number of a file that could not be opened or read
    std::string bytes;
    bool ok() const { return failure == Failure::None; }
};
// What the readers make of a file by its kind (its stat mode): a folder is Folder, a named pipe, a device or
// a socket NotAFile, a regular file None.
FileContents::Failure RefusalOfKind(mode_t mode);

FileContents ReadRegularFile(const std::filesystem::path& file,
                             std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());

} // namespace korvane
