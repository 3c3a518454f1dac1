/*
 * Loads a job file whole and hands it out line by line, and reads the two leading fields that name
 * its product line and version. The JobFileLines constructor takes all the bytes at once, and
 * next() then moves a position through them. A file that cannot be loaded is thrown as
 * JobFileRefused in the words of JobFileRefusal, a field that is too short as plain JobFileError;
 * ReadJobFileHeader turns both into an empty result.
 */
#include "jobfile/job_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace korvane {

std::string JobFileRefusal(const FileContents& contents) {
    using enum FileContents::Failure;
    switch (contents.failure) {
    case Folder:
        return "it is a folder";
    case NotAFile:
        return "it is a pipe or a device, not a file";
    case TooLarge:
        return std::string("it is larger than ") + LargestJobFileText + ", more than any job file holds";
    case CannotOpen:
        if (contents.error == ENOENT) return "there is no such file";
        if (contents.error == EACCES || contents.error == EPERM) return "you may not read it";
        return std::string("it cannot be opened (") + std::strerror(contents.error) + ")";
    case CannotRead:
        return std::string("it cannot be read to its end (") + std::strerror(contents.error) + ")";
    case None:
        break;
    }
    return {};
}

JobFileLines::JobFileLines(const std::string& path) {
    FileContents contents = ReadRegularFile(path, LargestJobFileBytes);
    if (!contents.ok()) throw JobFileRefused(JobFileRefusal(contents));
    bytes_ = std::move(contents.bytes);
}

bool JobFileLines::next(std::string& line) {
    if (pos_ >= bytes_.size()) return false;
    const char* const begin = bytes_.data() + pos_;
    const char* const stop = bytes_.data() + bytes_.size();
    const char* const end = std::find_if(begin, stop, [](char c) { return c == '\r' || c == '\n'; });
    line.assign(begin, end);
    // A last line without a line end still counts, but a line end closing the file adds no empty
    // line.
    if (end == stop) {
        pos_ = bytes_.size();
        return true;
    }
    // CR LF is skipped as one: in "ab\r\ncd" the CR stands at 2 and the next line starts at 4.
    pos_ = static_cast<std::size_t>(end - bytes_.data()) +
           (*end == '\r' && end + 1 < stop && end[1] == '\n' ? 2 : 1);
    return true;
}

std::string UnquoteField(std::string_view line) {
    if (line.size() < 2) throw JobFileError("A line of the job file is too short for its field");
    return std::string(line.substr(1, line.size() - 2));
}

std::optional<JobFileHeader> ReadJobFileHeader(const std::string& path, std::string* why) {
    // JobFileRefused is caught before its base JobFileError, else its reason would never reach
    // why.
    try {
        JobFileLines lines(path);
        std::string unitType, version;
        if (!lines.next(unitType) || !lines.next(version)) return std::nullopt;
        return JobFileHeader{UnquoteField(unitType), UnquoteField(version)};
    } catch (const JobFileRefused& refused) {
        if (why) *why = refused.what();
        return std::nullopt;
    } catch (const JobFileError&) {
        return std::nullopt;
    }
}

} // namespace korvane
