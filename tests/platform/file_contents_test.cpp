#include "platform/file_contents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sys/stat.h>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using enum FileContents::Failure;

TEST(ReadRegularFile, OnlyAWholeRegularFileIsRead) {
    std::random_device random;
    const fs::path folder = fs::temp_directory_path() / ("korvane-file-contents-" + std::to_string(random()));
    fs::create_directories(folder);
    std::ofstream(folder / "notes.FIL", std::ios::binary) << std::string(200000, 'x') << "END OF TEXT\r\n";
    std::ofstream(folder / "empty.FIL", std::ios::binary);
    fs::create_directory(folder / "folder.FIL");
    ASSERT_EQ(::mkfifo((folder / "pipe.FIL").c_str(), 0644), 0);
    fs::create_symlink("/proc/self/mem", folder / "failing.FIL");
    fs::create_symlink(folder / "notes.FIL", folder / "link.FIL");

    const struct {
        const char* name;
        FileContents::Failure failure;
        std::size_t size;
    } cases[] = {
        {"notes.FIL", None, 200013},
        {"link.FIL", None, 200013},
        {"empty.FIL", None, 0},
        {"missing.FIL", CannotOpen, 0},
        {"folder.FIL", CannotOpen, 0},
        // A pipe without a writer would hold a reader for ever; it is refused at once.
        {"pipe.FIL", CannotOpen, 0},
        // A read that fails halfway, as on a failing stick.
        {"failing.FIL", CannotRead, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FileContents read = ReadRegularFile(folder / c.name);
        EXPECT_EQ(read.failure, c.failure);
        EXPECT_EQ(read.ok(), c.failure == None);
        EXPECT_EQ(read.bytes.size(), c.size);
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace korvane
