#include "platform/file_contents.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {

FileContents ReadRegularFile(const std::filesystem::path& file) {
    using enum FileContents::Failure;
    // Opening without waiting: a pipe would otherwise wait for a writer for ever.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return {CannotOpen, {}};
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return {CannotOpen, {}};
    FileContents contents;
    if (status.st_size > 0) contents.bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return {CannotRead, {}};
        }
        contents.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return contents;
}

} // namespace korvane
