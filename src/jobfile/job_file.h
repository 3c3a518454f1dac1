#pragma once
#include "platform/errors.h"
#include "platform/file_contents.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// What every line's job files share: the size limit, the header the job-file dialog reads (the product
// line and the version), the lines of the file and the single-line fields, and the failures of a reading.

// The largest job file the program reads or writes. A job with the longest notes a rep writes stays far
// below it; a larger file is no job file, and is refused before it is read, whatever memory it would take.
inline constexpr std::uintmax_t LargestJobFileBytes = 8u << 20;
inline constexpr const char* LargestJobFileText = "8 MB";

// The first two fields of a job file (its product line and its version), which the job-file dialog checks
// before it hands the file to its line's reader. Empty when the file cannot be read or either line is
// missing or shorter than its two quote marks; when the file itself is refused (a folder, a pipe, a file
// that may not be read, one too large), `why` (when given) says so in a few words, else it is left empty.
struct JobFileHeader {
    std::string unitType;
    std::string version;
};
std::optional<JobFileHeader> ReadJobFileHeader(const std::string& path, std::string* why = nullptr);

// Why a file was not read as a job file, in a few words as the job-file dialog tells the rep ("it is a
// pipe or a device, not a file"); empty for a file that was read.
std::string JobFileRefusal(const FileContents& contents);

// A job file that ends early or holds a line the record cannot have.
class JobFileError : public RuntimeFailure {
public:
    using RuntimeFailure::RuntimeFailure;
};

// A path whose file is not read at all; what() says why in a few words ("it is a folder").
class JobFileRefused : public JobFileError {
public:
    using JobFileError::JobFileError;
};

// The lines of a job file: each ended by CR LF (a CR or a LF alone also ends one), the last one also by
// the end of the file. The bytes are those of the file, in the Windows code page.
class JobFileLines {
public:
    // JobFileRefused when the file cannot be read.
    explicit JobFileLines(const std::string& path);
    // The next line without its line end; false at the end of the file.
    bool next(std::string& line);

private:
    std::string bytes_;
    std::size_t pos_ = 0;
};

// The value of a single-line field: the line without its first and its last character, whatever they are.
// JobFileError for a line of fewer than two characters.
std::string UnquoteField(std::string_view line);

} // namespace korvane
