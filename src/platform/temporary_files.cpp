/*
 * Names the hidden files of unfinished writes and clears away those left behind. The process id in
 * each name links the two halves: cleanup parses it back out and asks the system whether that
 * process still exists.
 */
#include "platform/temporary_files.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <signal.h>
#include <string>
#include <unistd.h>

namespace korvane {

namespace fs = std::filesystem;

fs::path HiddenTemporaryName(const fs::path& destination, int n) {
    return "." + destination.filename().string() + "." + std::to_string(::getpid()) + "-" +
           std::to_string(n) + ".tmp";
}

// The result's destination is a view into the name passed in, so that string must outlive it.
std::optional<HiddenTemporary> ReadHiddenTemporaryName(std::string_view name) {
    constexpr std::string_view ending = ".tmp";
    if (name.size() < 2 || name.front() != '.' || !name.ends_with(ending)) return std::nullopt;
    const std::string_view stem = name.substr(1, name.size() - 1 - ending.size());
    // The last dot is the separator because destinations have dots themselves:
    // ".report.pdf.412-1.tmp" gives "report.pdf" and "412-1".
    const std::size_t dot = stem.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view destination = stem.substr(0, dot), tag = stem.substr(dot + 1);
    const std::size_t dash = tag.find('-');
    const auto digits = [](std::string_view t) {
        return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (destination.empty() || dash == std::string_view::npos || !digits(tag.substr(0, dash)) ||
        !digits(tag.substr(dash + 1)))
        return std::nullopt;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + dash, pid);
    // Digits too large for a pid_t fail here. Zero must not pass, since kill() takes it for a
    // whole process group.
    if (error != std::errc() || end != tag.data() + dash || pid <= 0) return std::nullopt;
    return HiddenTemporary{destination, pid};
}

void RemoveStaleTemporaries(const fs::path& folder,
                            const std::function<bool(std::string_view destination)>& ofDestination) {
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::optional<HiddenTemporary> temporary = ReadHiddenTemporaryName(name);
        if (!temporary || !ofDestination(temporary->destination)) continue;
        // is_regular_file follows links, so links need their own test.
        if (!entry.is_regular_file(error) || entry.is_symlink(error)) continue;
        // Signal 0 delivers nothing and only tests for the process; EPERM means it exists under
        // another user. This process counts as not running, so call this only while it has no
        // write of its own under way for these destinations.
        const bool running =
            temporary->writer != ::getpid() && (::kill(temporary->writer, 0) == 0 || errno == EPERM);
        if (!running) ::unlink(entry.path().c_str());
    }
}

} // namespace korvane
