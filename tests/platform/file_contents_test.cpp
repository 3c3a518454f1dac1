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
        {"folder.FIL", Folder, 0},
        // A pipe without a writer would hold a reader for ever; it is refused at once.
        {"pipe.FIL", NotAFile, 0},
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

// A file beyond the reader's limit is refused before a byte is read: a sparse file claiming a terabyte takes
// no memory and no time. Up to the limit it is read whole.
TEST(ReadRegularFile, AFileBeyondTheLimitIsRefusedAtOnce) {
    std::random_device random;
    const fs::path folder = fs::temp_directory_path() / ("korvane-file-limit-" + std::to_string(random()));
    fs::create_directories(folder);
    std::ofstream(folder / "small.KVN", std::ios::binary) << std::string(1000, 'x');
    std::filesystem::resize_file((std::ofstream(folder / "huge.KVN"), folder / "huge.KVN"), 1ull << 40);

    EXPECT_EQ(ReadRegularFile(folder / "huge.KVN", 8u << 20).failure, TooLarge);
    EXPECT_EQ(ReadRegularFile(folder / "small.KVN", 999).failure, TooLarge);
    const FileContents whole = ReadRegularFile(folder / "small.KVN", 1000);
    EXPECT_TRUE(whole.ok());
    EXPECT_EQ(whole.bytes.size(), 1000u);
    fs::remove_all(folder);
}

} // namespace
} // namespace korvane
