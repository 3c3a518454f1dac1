#include "platform/file_contents.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {

namespace {
// What is set aside before reading: a file's claimed size is believed up to here, beyond it memory grows
// as the bytes come.
constexpr std::uintmax_t ReservedAtOnce = 4u << 20;
} // namespace

FileContents::Failure RefusalOfKind(mode_t mode) {
    using enum FileContents::Failure;
    if (S_ISDIR(mode)) return Folder;
    return S_ISREG(mode) ? None : NotAFile;
}

FileContents ReadRegularFile(const std::filesystem::path& file, std::uintmax_t largest) {
    using enum FileContents::Failure;
    // Opening without waiting: a pipe would otherwise wait for a writer for ever.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return {CannotOpen, errno, {}};
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0) return {CannotOpen, errno, {}};
    if (const FileContents::Failure kind = RefusalOfKind(status.st_mode); kind != None) return {kind, 0, {}};
    const auto size = static_cast<std::uintmax_t>(std::max<off_t>(status.st_size, 0));
    if (size > largest) return {TooLarge, 0, {}};
    FileContents contents;
    contents.bytes.reserve(static_cast<std::size_t>(std::min(size, ReservedAtOnce)));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return {CannotRead, errno, {}};
        }
        // A file that grows while it is read is held to the same limit.
        if (contents.bytes.size() + static_cast<std::size_t>(got) > largest) return {TooLarge, 0, {}};
        contents.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return contents;
}

} // namespace korvane
