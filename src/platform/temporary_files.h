#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <sys/types.h>

namespace korvane {

// The hidden files a write puts beside its destination, whole, before the destination takes their place.

// The n-th name a write of this process tries for the destination's hidden file: ".NAME.PID-N.tmp".
std::filesystem::path HiddenTemporaryName(const std::filesystem::path& destination, int n);

// The destination name and the writing process of a file named as HiddenTemporaryName names one; nothing
// for any other name.
struct HiddenTemporary {
    std::string_view destination;
    pid_t writer;
};
std::optional<HiddenTemporary> ReadHiddenTemporaryName(std::string_view name);

// Removes from the folder the hidden files that writes killed before their end left behind, for the
// destinations `ofDestination` accepts: those whose process is gone, and this process's own (it writes one
// such file at a time). Another copy of the program writing into the same folder keeps its file. Nothing
// that cannot be removed stops the caller.
void RemoveStaleTemporaries(const std::filesystem::path& folder,
                            const std::function<bool(std::string_view destination)>& ofDestination);

} // namespace korvane
